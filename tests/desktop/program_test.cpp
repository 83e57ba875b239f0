// The real zibble program, started from a shell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/game.h"
#include "support/scratch_folder.h"

namespace {

using testing::HasSubstr;

// The screen is larger than the biggest window expected, 1024 x 768. With -noreset the server
// doesn't start afresh when its last client leaves, as happens between one game and the next.
constexpr const char* virtualDisplay =
    "xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset'";

class Program : public testing::Test {
 protected:
  // Runs a script in the scratch folder, which is also its home, with $zibble naming the program.
  // There is no display unless `launcher` brings one. Gives the exit status.
  int run(const std::string& script, const std::string& launcher = "") {
    // The script goes through a file, so its quotes and dollars need no escaping in the command
    // below.
    folder.write("script", script);
    // The caller's display and data folder are taken out of the environment, so the result doesn't
    // depend on where the tests run. HOME is set after the cd, so $PWD is the scratch folder. The
    // launcher comes before bash and passes its display on to the script. Each run overwrites the
    // output, errors included.
    const std::string command = "cd '" + folder.path().string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "-u XDG_DATA_HOME HOME=\"$PWD\" SDL_AUDIODRIVER=dummy "
                                "zibble='" ZIBBLE_PROGRAM "' " +
                                launcher + " bash script >output 2>&1";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not the exit code: a script that exits with 1 gives 256 on
    // Linux.
    return WEXITSTATUS(status);
  }

  std::string output() const { return folder.read("output"); }

  support::ScratchFolder folder;
};

TEST_F(Program, BadInputGivesOneClearLineAndFails) {
  create_directory(folder.path() / "empty");
  // The last case has nothing wrong in its options, so the program gets as far as looking for a
  // display.
  const std::pair<std::string, const char*> cases[] = {{"--louder", "--louder"},
                                                       {"--device watch", "watch"},
                                                       {"--assets absent", "absent"},
                                                       {"--assets empty", "empty"},
                                                       {"", "no display"}};
  for (const auto& [options, complaint] : cases) {
    // A program that hangs is ended by timeout with status 124, which fails the test instead of
    // blocking it.
    EXPECT_EQ(run("timeout 60 \"$zibble\" " + options), 1) << options;
    EXPECT_THAT(output(), HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(output(), '\n'), 1) << output();
  }
}

TEST_F(Program, HelpNeedsNoDisplay) {
  EXPECT_EQ(run("\"$zibble\" --help"), 0);
  EXPECT_THAT(output(), HasSubstr("--save-dir"));
}

TEST_F(Program, OpensItsWindowSavesAndEndsCleanlyOnASignal) {
  // play takes the signal, the save file to wait for and then the game's options. Its first loop
  // also ends if the game dies, so a crash can't hold it up. A game killed by the signal instead
  // of ending by itself would give wait 128 plus the signal's number, 143 for TERM, and the script
  // would exit with 1.
  const char* script = R"(
    set -m  # or the shell would have the game ignore Ctrl-C
    play() {
      signal=$1 save=$2; shift 2
      "$zibble" "$@" & game=$!
      while kill -0 $game && ! [ -e $save ]; do sleep 0.05; done
      timeout 60 xdotool search --sync --name '^Zibble$' getwindowgeometry | grep -o 'Geometry.*'
      kill -$signal $game
      wait $game || exit 1
    }
    play TERM .local/share/zibble/save.sav
    play INT high/save.sav --device phone --save-dir high
    play TERM low/save.sav --device phone-low --save-dir low
  )";
  EXPECT_EQ(run(script, virtualDisplay), 0);
  // The sizes stand in the order of the three plays, so each device must have opened its own
  // window.
  EXPECT_THAT(output(), testing::ContainsRegex("1024x768.*960x640.*480x320"));
  EXPECT_THAT(output(), testing::Not(HasSubstr("zibble: ")));
  EXPECT_EQ(folder.read("low/save.sav"), support::saveOf(1));
}

TEST_F(Program, GoesFromTheTitleIntoAStageByMouseAndSavesWhenClosed) {
  // Only leaving a stage writes this sound flag back, as 1.
  folder.write("save.sav", std::string("\2\0\0\0\7\0\0\0", 8));
  // The assets are copied as links, so rm takes away a link and leaves the real music alone. The
  // log then names the missing file once the stage asks for it, which ends the loop. After 120
  // seconds the loop gives up, and the check for bgm_field in the output fails. The script's
  // status is the game's own, from wait.
  const char* script = R"script(
    # The stage's music is left out, so that the log tells when the stage has begun.
    cp --recursive --symbolic-link "$(dirname "$zibble")/assets/half" assets
    rm assets/Sound/BGM/bgm_field.ogg
    "$zibble" --device phone-low --assets assets --save-dir . 2>log & game=$!
    window=$(timeout 60 xdotool search --sync --name '^Zibble$')
    # The play button's place also wakes the title.
    until grep bgm_field log || ((SECONDS > 120)); do
      xdotool mousemove --window $window 240 190 click 1 sleep 0.3
    done
    kill $game
    wait $game
  )script";
  EXPECT_EQ(run(script, virtualDisplay), 0) << folder.read("log");
  EXPECT_THAT(output(), HasSubstr("bgm_field"));
  EXPECT_EQ(folder.read("save.sav"), support::saveOf(2));
}

}  // namespace
