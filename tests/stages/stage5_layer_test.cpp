/*
 * Plays the tower room of stage 5 and checks that it copes with the player's freedom of order:
 * orange won before or after the kidnap, a timing game lost, the key tried in the wrong places,
 * the kidnap hurried. The fixture enters the stage afresh for each test, and its helpers bring the
 * room to a known point. Whole moves go through scripted(), raw touches and waiting through
 * player(), and the outcome is read from the game's globals, sounds and sprites.
 */
#include "stages/stage5_layer.h"

#include "support/game_test.h"

namespace support {
namespace {

using namespace zibble;
using enum Stage5Layer::Object;
using enum Stage5Layer::Mission;

class Stage5 : public GameTest {
 protected:
  void SetUp() override { enterStage(5); }

  // Stops once the skill is handed over, so the caller decides whether the timing game is then won
  // or lost. It can be called again after a loss, since ice that is already done is skipped.
  void offerOwnColour() {
    ASSERT_TRUE(scripted().playUntil([] { return isFreePlay(); }));
    if (!isDone(Ice)) scripted().useSkill(Ice, Skill::Red);
    ASSERT_TRUE(player().waitUntil([] { return stateOf(OrangeGiver) == ObjState::WantsItem; }));
    ASSERT_TRUE(scripted().useSkill(OrangeGiver, Skill::Zibble));
  }

  void winOrange() {
    offerOwnColour();
    ASSERT_TRUE(scripted().winTimingGame());
  }

  void watchKidnap() {
    ASSERT_TRUE(scripted().tap(GreenGiver));
    ASSERT_TRUE(player().waitUntil([] { return gl_iMission == ShutIn; }));
  }

  // Several sprites may show this picture, as the ring has a hand of its own, so one that is
  // visible and exactly at the lantern's position is enough. A hand faded to opacity 0 does not
  // count.
  static bool handIsOnLantern() {
    return std::ranges::any_of(spritesShowing("help/tutorial.png"), [](const Sprite* hand) {
      return hand->opacity() > 0 && hand->position() == stageShowing()->object(Lantern).position();
    });
  }
};

TEST_F(Stage5, OrangeWonBeforeTheKidnapIsTaughtOnlyAfterIt) {
  winOrange();
  // Taken right after the win, to show that four seconds later nothing has moved the room towards
  // the lantern.
  const Vec2 scrollAtWin = gl_pBgScroll;
  player().wait(4);
  EXPECT_FALSE(handIsOnLantern());
  EXPECT_EQ(gl_pBgScroll, scrollAtWin);

  watchKidnap();
  EXPECT_TRUE(handIsOnLantern());
  EXPECT_TRUE(spriteShowing("help/help_bg.png"));
  player().wait(9);
  EXPECT_EQ(gl_pBgScroll, Vec2{});
  EXPECT_FALSE(spriteShowing("help/help_bg.png"));
  EXPECT_TRUE(scripted().finishStage());
}

TEST_F(Stage5, OrangeWonAfterTheKidnapIsTaughtUntilTheLanternIsLit) {
  watchKidnap();
  EXPECT_FALSE(handIsOnLantern());
  winOrange();
  EXPECT_TRUE(handIsOnLantern());
  player().wait(4);
  EXPECT_EQ(gl_pBgScroll, Vec2{});

  // The tap opens the ring on the lantern, and red is not the skill that lights it, so the lesson
  // has to come back once the choice is made.
  scripted().tap(Lantern);
  player().wait(1);
  EXPECT_FALSE(handIsOnLantern()) << "the ring's hand has taken over";
  scripted().chooseSkill(Skill::Red);
  player().wait(1);
  EXPECT_TRUE(handIsOnLantern());

  scripted().useSkill(Lantern, Skill::Orange);
  player().wait(1);
  EXPECT_FALSE(spriteShowing("help/tutorial.png"));
  EXPECT_TRUE(scripted().finishStage());
}

TEST_F(Stage5, TheGiverLeavesTheRoomAloneWhileARingIsOpenElsewhere) {
  watchKidnap();
  winOrange();
  ASSERT_TRUE(scripted().tap(Keyhole));
  ASSERT_TRUE(player().waitUntil([] { return gl_isInvenOpen; }));
  // If the giver had gone already, an unmoved room would prove nothing.
  ASSERT_GT(stageShowing()->object(OrangeGiver).opacity(), 0);
  const Vec2 scroll = gl_pBgScroll;
  player().wait(4);
  EXPECT_EQ(gl_pBgScroll, scroll);
}

TEST_F(Stage5, ALostTimingGameCanBeTriedAgain) {
  offerOwnColour();
  ASSERT_TRUE(scripted().loseTimingGame());
  player().wait(0.1);
  EXPECT_EQ(timesPlayed(Sound::Miss), 1);
  EXPECT_FALSE(holdsSkill(Skill::Orange));

  winOrange();
  // Counts instead of asking holdsSkill(), so a skill handed out twice would show.
  EXPECT_EQ(std::ranges::count(gl_iInven_Skill, Skill::Orange), 1);
}

TEST_F(Stage5, TheKeyFitsOnlyTheUncoveredDoorAndMayBeTheLastStep) {
  scripted().useSkill(Bramble, Skill::Zibble);
  EXPECT_FALSE(isDone(Bramble));
  ASSERT_TRUE(scripted().playUntil([] { return isDone(Lantern); }));
  scripted().tap(DoorKey);
  ASSERT_TRUE(player().waitUntil([] { return holdsItem(DoorKey); }));

  // Earlier steps may have missed too, so later counts are compared with this one. The key on the
  // bramble adds nothing, while the key on the covered keyhole adds one and stays in the
  // inventory.
  const long misses = timesPlayed(Sound::Miss);
  scripted().useItem(Bramble, DoorKey);
  EXPECT_EQ(timesPlayed(Sound::Miss), misses);
  scripted().useItem(Keyhole, DoorKey);
  EXPECT_EQ(timesPlayed(Sound::Miss), misses + 1);
  EXPECT_TRUE(holdsItem(DoorKey));

  scripted().useSkill(Bramble, Skill::Red);
  scripted().swipe(Boulder);
  player().wait(1);
  // With the bramble and the boulder dealt with, the mission still waits for the key, which makes
  // it the last step here.
  EXPECT_EQ(gl_iMission, ShutIn);
  scripted().useItem(Keyhole, DoorKey);
  EXPECT_EQ(gl_iMission, Leaving);
  EXPECT_FALSE(holdsItem(DoorKey));
  EXPECT_TRUE(scripted().finishStage());
}

TEST_F(Stage5, HurryingTheKidnapLeavesTheRoomScrollingAtItsUsualPace) {
  // Read before the speed button is held, so that a step left changed after the button is lifted
  // would show.
  const int usualStep = gl_iBgScroll_value;
  scripted().tap(GreenGiver);
  player().press(centreOnScreen(*spriteShowing(button::speed)));
  ASSERT_TRUE(player().waitUntil([] { return gl_iMission == ShutIn; }, 2.1));
  player().lift();
  player().wait(0.1);
  EXPECT_EQ(stageShowing()->object(Boulder).opacity(), opaque);
  EXPECT_EQ(gl_iBgScroll_value, usualStep);
}

}  // namespace
}  // namespace support
