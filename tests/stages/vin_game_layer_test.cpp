/*
 * Plays the memory game of the shaft stage by sight. A MemoryGamePlayer watches the screen and
 * works out which flower to tap, so while flowers are being shown, time has to pass through the
 * watching helpers and not through a plain wait. Progress is read from the needle of the gauge and
 * from the sounds of right answers and failures. A test calls begin() first, then awaits questions
 * and answers them rightly, wrongly or not at all.
 */
#include "stages/vin_game_layer.h"

#include "support/game_test.h"
#include "support/memory_game_player.h"

#include <random>

namespace zibble {
namespace {

using namespace support;

constexpr const char* idleFlower = "bg/s6_m/Ani_Vin_S6_7.png";
constexpr const char* openFlower = "bg/s6_m/Ani_Vin_S6_9_3.png";
constexpr Vec2 bareWall{5, 5};

class MemoryGame : public GameTest {
 protected:
  // The stage must be entered first, since both the eyes and the needle's starting place depend on
  // what it shows. Calling this again replaces the eyes, so nothing is remembered from an earlier
  // game.
  void begin(const Start& start = {}) {
    enterStage(shaftStage, start, ShaftStep::MemoryGame);
    eyes_.emplace(host());
    needleStart_ = needle();
  }

  MemoryGamePlayer& eyes() { return eyes_.value(); }

  bool watchUntil(const std::function<bool()>& condition, double mostSeconds = 30) {
    // The comma makes the eyes look before the condition is tested, so a condition about the
    // question uses what has just been seen.
    return player().waitUntil([&] { return eyes().watch(), condition(); }, mostSeconds);
  }
  void watchFor(double seconds) {
    // The condition never holds, so the full time passes with the eyes open.
    watchUntil([] { return false; }, seconds);
  }
  // Returns the seconds that it took.
  double awaitQuestion() {
    const long since = host().frames();
    EXPECT_TRUE(watchUntil([this] { return eyes().wantsTap(); }));
    return static_cast<double>(host().frames() - since) / 60;
  }
  void answerRightly(int times = 1) {
    for (int i = 0; i < times; ++i) {
      awaitQuestion();
      player().tap(eyes().answer());
    }
  }
  Vec2 wrongFlower() {
    // Takes the first idle flower, or the second if the first is the answer. With fewer than two
    // idle flowers at() throws.
    const auto flowers = spritesShowing(idleFlower);
    const Vec2 first = centreOnScreen(*flowers.at(0));
    return first == eyes().answer() ? centreOnScreen(*flowers.at(1)) : first;
  }

  // The level as the gauge shows it.
  double level() const { return (needleStart_ - needle()) / ZQConvertPoint(480.0 / 7); }
  long rightAnswers() { return timesPlayed(Sound::SkillRed); }
  long failures() { return timesPlayed(Sound::FlowerOpen); }

 private:
  // The needle moves left as the level rises, by 480 / 7 design units a level, so level() reads a
  // shift of about 205.7 units as 3.
  static double needle() { return centreOnScreen(*spriteShowing("bg/s6_m/s6_gage_2.png")).x; }

  std::optional<MemoryGamePlayer> eyes_;
  double needleStart_ = 0;
};

TEST_F(MemoryGame, SevenRightAnswersLeadToThePlantsOnEveryDevice) {
  std::int64_t clock = 0;
  for (const auto& device : {desktop::tablet, desktop::phone, desktop::phoneLow}) {
    begin({.device = device, .clock = ++clock});
    answerRightly(7);
    watchFor(2.6);
    EXPECT_NEAR(level(), 7, 0.01);
    // The last answer fills the gauge, but the step changes only later, between 2.6 and 3.2 s
    // after it.
    EXPECT_EQ(gl_iScene_Step, ShaftStep::MemoryGame);

    watchFor(0.6);
    EXPECT_EQ(findNode<VinGameLayer>(), nullptr);
    EXPECT_EQ(gl_iGame_Stage, shaftStage);
    EXPECT_EQ(gl_iScene_Step, ShaftStep::Plants);
    EXPECT_EQ(timesPlayed(Sound::Solve), 1);
    EXPECT_EQ(failures(), 0);
  }
}

TEST_F(MemoryGame, AWrongAnswerOpensTheRightFlowerAndCostsALevel) {
  begin();
  answerRightly(3);
  awaitQuestion();
  // Kept before the wrong tap, because the flower that opens afterwards is compared with it.
  const Vec2 right = eyes().answer();
  player().tap(wrongFlower());
  watchFor(0.6);
  ASSERT_NE(spriteShowing(openFlower), nullptr);
  EXPECT_NEAR(centreOnScreen(*spriteShowing(openFlower)).x, right.x, 0.01);
  EXPECT_NEAR(centreOnScreen(*spriteShowing(openFlower)).y, right.y, 0.01);

  // Too late to put it right.
  player().tap(right);
  // What is left of the mishap, then eight waits that start at level 2's 1.7 s, and a breath.
  EXPECT_NEAR(awaitQuestion(), 8.75 + 5.34 + 0.3, 0.3);
  // Three right answers less one for the mistake leave 2. The count of right answers stays at 3,
  // so the late tap earned nothing.
  EXPECT_NEAR(level(), 2, 0.01);
  EXPECT_EQ(rightAnswers(), 3);
  EXPECT_EQ(timesPlayed(Sound::Decrease), 1);
}

TEST_F(MemoryGame, NoAnswerFailsAfterThreeSecondsButNeverBelowTheFirstLevel) {
  begin();
  awaitQuestion();
  // A tap beside the flowers is no answer and does not stop the three seconds.
  player().tap(bareWall);
  watchFor(2.9);
  EXPECT_EQ(failures(), 0);
  watchFor(0.15);
  EXPECT_EQ(failures(), 1);
  EXPECT_FALSE(eyes().wantsTap());

  answerRightly(6);
  awaitQuestion();
  // Six answers must give exactly level 6. Had the failure at the start counted below zero, the
  // gauge would show 5.
  EXPECT_NEAR(level(), 6, 0.01);
  player().tap(eyes().answer());
  watchFor(2);
  EXPECT_EQ(timesPlayed(Sound::Solve), 1);
  EXPECT_EQ(timesPlayed(Sound::Decrease), 0);
}

TEST_F(MemoryGame, ASecondFingerIsIgnoredOnceTheFirstHasAnswered) {
  begin();
  awaitQuestion();
  player().press(wrongFlower(), 1);
  player().press(wrongFlower(), 2);
  // An answer is given when a finger lifts, so this tap counts first, while fingers 1 and 2 are
  // still held on a wrong flower.
  player().tap(eyes().answer());
  player().lift(1);

  // Nor does it answer the next question.
  awaitQuestion();
  player().press(eyes().answer());
  // Finger 2 is still down from the question before. It lifts over a wrong flower ahead of the
  // finger on the answer, and must still be ignored.
  player().move(wrongFlower(), 2);
  player().lift(2);
  player().lift();
  watchFor(4);
  EXPECT_EQ(rightAnswers(), 2);
  EXPECT_EQ(failures(), 0);
}

TEST_F(MemoryGame, AFingerLiftedOffTheFlowersLeavesTheQuestionOpen) {
  begin();
  awaitQuestion();
  player().swipe(wrongFlower(), bareWall);
  // Ten seconds is far more than the three that an untouched question is given, so once a flower
  // has been pressed the question no longer runs out.
  watchFor(10);
  EXPECT_EQ(failures(), 0);
  ASSERT_TRUE(eyes().wantsTap());

  // It is the flower where the finger is lifted that counts.
  player().swipe(wrongFlower(), eyes().answer());
  watchFor(1);
  EXPECT_EQ(rightAnswers(), 1);
}

TEST_F(MemoryGame, CanStillBeWonAfterMinutesOfStrayTouches) {
  begin();
  // Left at its default seed, the generator gives the same touches in each run, so a failure can
  // be repeated.
  std::minstd_rand random;
  const auto anywhere = [&] {
    return gl_WinSize.at(
        {static_cast<double>(random() % 100) / 100, static_cast<double>(random() % 100) / 100});
  };
  // At 60 frames a second this is three minutes. Two fingers press, move and lift at random, and
  // the eyes look after each frame so that they still know the answer when the real play begins.
  for (int frame = 0; frame < 180 * 60; ++frame) {
    const int finger = 1 + static_cast<int>(random() % 2);
    if (random() % 4 == 0) player().press(anywhere(), finger);
    if (random() % 8 == 0) player().move(anywhere(), finger);
    if (random() % 4 == 0) player().lift(finger);
    player().waitFrames(1);
    eyes().watch();
  }
  const long failed = failures();
  // Without a failure, the stray touches would not have tested recovery.
  ASSERT_GT(failed, 0);

  const auto won = [] { return gl_iScene_Step == ShaftStep::Plants; };
  // Ends when the game is won, or when 30 s pass without a question, in which case the checks
  // below fail.
  while (watchUntil([&] { return eyes().wantsTap() || won(); }) && !won()) {
    player().tap(eyes().answer());
  }
  EXPECT_EQ(failures(), failed);
  EXPECT_EQ(timesPlayed(Sound::Solve), 1);
  // Rises and falls come to a net six levels; the seventh right answer wins and is heard as Solve
  // instead.
  EXPECT_EQ(timesPlayed(Sound::Increase) - timesPlayed(Sound::Decrease), 6);
}

}  // namespace
}  // namespace zibble
