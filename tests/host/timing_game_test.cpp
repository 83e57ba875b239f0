/*
 * Plays the game of seven marbles that decides whether a colour is won. request() opens it and
 * notes the frame, tapMarbles() taps by slot number, and waitForResult() returns the time taken.
 * Afterwards won() and lost() read the globals before the stage has reacted to them.
 */
#include "host/host_test.h"
#include "host/ring.h"
#include "host/skill_game_layer.h"

namespace zibble {
namespace {

using namespace support;

class TimingGame : public HostTest {
 protected:
  // Asks for the game as a stage does.
  void request() {
    gl_iGet_Skill = Skill::Red;
    gl_iBgScroll_Mode = Mode::SkillGame;
    gl_iAdd_Layer = Overlay::SkillGame;
    player().waitFrames(1);
    startFrame_ = host().frames();
  }

  void tapMarbles(std::initializer_list<int> marbles) {
    // The places are worked out as the ring does it, around the window's centre, so marble numbers
    // 0 to 6 are indices into them.
    const auto places = ring::slots(gl_WinSize.centre(), ring::mostSlots);
    for (const int marble : marbles) player().tap(places[marble]);
  }

  // The seconds from the request to the result. The stage has not seen that yet.
  double waitForResult() {
    // A win raises the flag and a loss changes the mode, so either ends the wait.
    player().waitUntil([] { return gl_isSkillSuccess || gl_iBgScroll_Mode != Mode::SkillGame; });
    return static_cast<double>(host().frames() - startFrame_) / 60;
  }

  static bool won() { return gl_isSkillSuccess && gl_iBgScroll_Mode == Mode::SkillGame; }
  static bool lost() {
    return gl_Hero_Action == Reaction::Miss && gl_iBgScroll_Mode == Mode::FreePlay;
  }

 private:
  long startFrame_ = 0;
};

TEST_F(TimingGame, IsWonByTappingAllSevenMarbles) {
  for (const auto& device : {desktop::tablet, desktop::phone, desktop::phoneLow}) {
    play(5, {.device = device});
    request();
    const SoundId ticking = gl_soundId;
    player().wait(0.6);
    tapMarbles({3, 0, 6, 1, 5, 2, 4});
    EXPECT_LT(waitForResult(), 2.1);
    EXPECT_TRUE(won());
    player().waitFrames(1);
    EXPECT_FALSE(findNode<SkillGameLayer>());
    EXPECT_THAT(host().audio.stopped, testing::Contains(ticking));
  }
}

TEST_F(TimingGame, RunsOutInItsStagesTimeWhenAMarbleIsLeft) {
  for (const auto& [stage, seconds] : {std::pair{4, 5.0}, {5, 3.0}, {6, 2.9}}) {
    play(stage, {}, stage == shaftStage ? ShaftStep::Plants : ShaftStep::Digging);
    request();
    player().wait(0.6);
    // Marble 5 is tapped twice and 6 not at all: seven touches sound, but one marble is left.
    tapMarbles({0, 1, 2, 3, 4, 5, 5});
    EXPECT_EQ(timesPlayed(Sound::TimingTouch), 7);
    EXPECT_NEAR(waitForResult(), seconds, 0.06);
    EXPECT_TRUE(lost());
    EXPECT_FALSE(gl_isSkillSuccess);
    player().waitFrames(1);
    EXPECT_FALSE(findNode<SkillGameLayer>());
  }
}

TEST_F(TimingGame, ALastMarbleTappedTooLateIsAMiss) {
  play(5);
  request();
  // Stage 5 allows 3 s, so the first taps are still in time, but the last marble is not.
  player().wait(2.4);
  tapMarbles({0, 1, 2, 3, 4, 5, 6});
  waitForResult();
  EXPECT_TRUE(lost());
  player().wait(3);
  EXPECT_FALSE(holdsSkill(Skill::Orange));
}

TEST_F(TimingGame, StandsStillAndTakesNoTapsWhilePaused) {
  play(5);
  request();
  player().wait(0.6);
  pause();
  tapMarbles({0, 1, 2, 3, 4, 5, 6});
  // Ten seconds are far more than the 3 s of this stage, so a clock that ran on under the menu
  // would lose the game.
  player().wait(10);
  EXPECT_EQ(timesPlayed(Sound::TimingTouch), 0);
  tap(resumeButton);
  tapMarbles({0, 1, 2, 3, 4, 5, 6});
  waitForResult();
  EXPECT_TRUE(won());
}

}  // namespace
}  // namespace zibble
