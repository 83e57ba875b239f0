// The save folder, the clock of the frames, the language and links.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "desktop/desktop_system.h"
#include "desktop/frame_clock.h"
#include "desktop/save_folder.h"
#include "support/environment.h"
#include "support/scratch_folder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using support::ScratchFolder;
using support::Variable;

TEST(SaveFolder, IsMadeWhenFirstWrittenToAndGivesBackTheFirstBytes) {
  const ScratchFolder scratch;
  SaveFolder folder(scratch.path() / "not/yet");
  EXPECT_EQ(folder.read("file", 8), std::nullopt);
  EXPECT_TRUE(folder.replace("file", "a longer text"));
  EXPECT_EQ(folder.read("file", 8), "a longer");
  // The length is given because the zero byte would otherwise end the string. The three bytes also
  // show that nothing of the longer text is left behind.
  const std::string bytes("\1\0\n", 3);
  EXPECT_TRUE(folder.replace("file", bytes));
  EXPECT_EQ(folder.read("file", 8), bytes);
}

TEST(SaveFolder, AFailedWriteIsReportedAndLeavesOnlyTheOldFile) {
  const ScratchFolder scratch;
  scratch.write("file", "old");
  // The folder's path is that of a plain file, so it can't be made.
  EXPECT_FALSE(SaveFolder(scratch.path() / "file").replace("inside", "new"));

  // A disk with room for four bytes.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered, since a process without privileges couldn't raise the hard one
  // again.
  const rlimit full{4, usual.rlim_max};
  // Unless ignored, the signal for a file grown too large would end the test program; this way the
  // write fails with an error.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool replaced = SaveFolder(scratch.path()).replace("file", "new and longer");
  // Put back before any check, as the limit holds for the whole process, its test report included.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(replaced);
  EXPECT_EQ(scratch.read("file"), "old");
  // One entry means that no half-written file stays beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 1);
}

TEST(FrameClock, GivesSixtyStepsASecondOnAnyDisplayAndForgetsAStall) {
  const FrameClock::Clock::time_point start;
  for (const int hertz : {24, 50, 60, 144}) {
    FrameClock clock(1.0 / 60, start);
    int steps = 0;
    // Multiplying before dividing keeps rounding from adding up over the ten seconds. At 24 hertz
    // a frame is worth 2.5 steps, so some frames must give three.
    for (int i = 0; i <= 10 * hertz; ++i)
      steps += clock.takeStepsDue(start + i * 1'000'000us / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
    // Ten seconds without a call would be 600 steps. The clock gives its maximum and drops the
    // rest, so asking again at the same moment gives none.
    EXPECT_EQ(clock.takeStepsDue(start + 20s), FrameClock::mostStepsAtOnce);
    EXPECT_EQ(clock.takeStepsDue(start + 20s), 0);
  }
}

TEST(DesktopSystem, TheLanguageFollowsTheLocale) {
  // LC_ALL goes before LC_MESSAGES and that before LANG, and an empty one counts as not set. The C
  // locale means English even where the later ones say Korean.
  const std::array<const char*, 4> cases[] = {// LC_ALL, LC_MESSAGES, LANG and the language
                                              {"", "", "ko_KR.UTF-8", "ko"},
                                              {"", "de_DE", "ko_KR", "de"},
                                              {"C.UTF-8", "ko_KR", "ko_KR", "en"},
                                              {"", "", "", "en"}};
  for (const auto& [all, messages, lang, language] : cases) {
    const Variable variables[] = {{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
    EXPECT_EQ(DesktopSystem().language(), language);
  }
}

TEST(DesktopSystem, ALinkReachesTheBrowserAsItStands) {
  const ScratchFolder scratch;
  // Stands in for the system's opener and writes each argument on a line of its own, so a link
  // split at its space would show as two lines. The log lies beside the script, named after $0.
  scratch.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.log\"\n");
  fs::permissions(scratch.path() / "xdg-open", fs::perms::owner_all);
  // PATH holds the scratch folder alone, so no real browser can open. The script manages with
  // that, as its shell has a full path and printf is built into the usual ones.
  const Variable path("PATH", scratch.path());
  const std::string address = "https://example.org/?a=1&b=$(echo c) 'd';e";
  DesktopSystem().openLink(address);
  // The opener may still be running when openLink returns, so its log is awaited for up to 3000 *
  // 10 ms, half a minute.
  for (int tries = 0; tries < 3000 && scratch.read("xdg-open.log").empty(); ++tries) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(scratch.read("xdg-open.log"), address + "\n");
}

}  // namespace
}  // namespace desktop
