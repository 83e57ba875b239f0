/*
 * Checks the fourth stage, in which the player wins the red skill from its giver in a timing game
 * and uses it on ice, while a hand and help bubbles explain the steps. freeGiver() plays to
 * Exploring and winRed() continues through the won game, after which the giver takes a while to
 * disappear. Many tests act inside or just after that time. The ring helpers come in two speeds: a
 * settled one that lets animations end, and a hurried one for choices that must fall before
 * something else is over.
 */
#include "stages/stage4_layer.h"

#include "support/game_test.h"

namespace support {
namespace {

using namespace zibble;
using enum Stage4Layer::Object;
using enum Stage4Layer::Mission;

constexpr const char* giverHint = "help/s4_help.png";
constexpr const char* timingHint = "help/s4_help_1.png";
// Measured from the won game. The test of the lost game checks both sides of it: the giver is
// still opaque after 1.9 s and invisible after 1.9 + 0.8 = 2.7 s.
constexpr double secondsForGiverToGo = 2.7;

class Stage4 : public GameTest {
 protected:
  void SetUp() override { enterStage(4); }

  // winRed() calls this too, so in some tests it runs a second time, with the mission already at
  // Exploring.
  void freeGiver() {
    ASSERT_TRUE(scripted().playUntil([] { return gl_iMission == Exploring; }));
  }

  // Returns as soon as the game is won, with the giver still in the room; a test that needs him
  // gone has to wait secondsForGiverToGo.
  void winRed() {
    freeGiver();
    ASSERT_TRUE(scripted().useSkill(RedGiver, Skill::Zibble));
    ASSERT_TRUE(scripted().winTimingGame());
  }

  // Taps the topmost sprite of a picture, and lets the ring settle.
  void tapInRing(const char* picture) {
    // Guards the dereference in the next line, which needs the picture to be showing.
    ASSERT_TRUE(spriteShowing(picture));
    player().tap(*spriteShowing(picture));
    player().wait(2.1);
  }

  void openRingOn(int object) {
    ASSERT_TRUE(scripted().tap(object));
    ASSERT_TRUE(player().waitUntil([] { return gl_isInvenOpen; }));
    player().wait(2.1);
  }

  void dismissRing() {
    player().tap(ScriptedPlayer::emptySpot());
    player().wait(0.1);
  }

  // From the tap that asks for the ring, as fast as the ring allows.
  void chooseInAHurry(const char* marble) {
    // Both waits are needed: before the opening animation starts its flag is also false, so
    // waiting for false alone could end before the ring has opened.
    ASSERT_TRUE(player().waitUntil([] { return gl_isInvenOpenAc; }));
    ASSERT_TRUE(player().waitUntil([] { return !gl_isInvenOpenAc; }));
    player().tap(*spriteShowing(button::skills));
    player().wait(0.2);
    player().tap(*spriteShowing(marble));
    ASSERT_TRUE(player().waitUntil([] { return !gl_isInvenOpen; }));
  }

  // Whether exactly one hand shows, with its fingertip on this.
  static bool handIsOn(const Node& target) {
    auto hands = spritesShowing("help/tutorial.png");
    // A faded hand is still listed among the sprites, so transparent ones are dropped before
    // counting.
    std::erase_if(hands, [](const Sprite* hand) { return hand->opacity() == 0; });
    // The shared parent puts the hand's position and the target's box in the same coordinates. Two
    // visible hands fail the check even if one of them is in the right place.
    return hands.size() == 1 && hands[0]->parent() == target.parent() &&
           target.box().contains(hands[0]->position());
  }
  static bool handIsOn(int object) { return handIsOn(stageShowing()->object(object)); }
  static bool handIsOn(const char* picture) { return handIsOn(*spriteShowing(picture)); }

  static constexpr const char* ownMarble = "ui/ui_marble_7.png";
  static constexpr const char* redMarble = "ui/ui_marble_1.png";
  static constexpr const char* backButton = "ui/ui_back.png";
};

TEST_F(Stage4, TheHandTeachesTheGiverAndThenRedTogetherWithTheRing) {
  const auto followLesson = [this](int object, const char* marble) {
    // The lesson runs twice over the same lines, so a failure message needs the marble to tell
    // which run it came from.
    SCOPED_TRACE(marble);
    EXPECT_TRUE(handIsOn(object));
    openRingOn(object);
    EXPECT_TRUE(handIsOn(button::skills));
    dismissRing();
    EXPECT_TRUE(handIsOn(object));

    // The second round goes one page deeper, back and forward again, then closes the ring from the
    // marbles. The hand has to follow to each page and finally return to the object.
    openRingOn(object);
    tapInRing(button::skills);
    EXPECT_TRUE(handIsOn(marble));
    tapInRing(backButton);
    EXPECT_TRUE(handIsOn(button::skills));
    tapInRing(button::skills);
    dismissRing();
    EXPECT_TRUE(handIsOn(object));
  };

  freeGiver();
  followLesson(RedGiver, ownMarble);
  winRed();
  player().wait(secondsForGiverToGo + 2);
  EXPECT_EQ(gl_pBgScroll, (Vec2{-40, 0}));
  followLesson(IceBlock, redMarble);

  // The wrong skill must not count as the lesson learned: the hand stays, and goes when red is
  // used.
  ASSERT_TRUE(scripted().useSkill(IceBlock, Skill::Zibble));
  player().wait(0.1);
  EXPECT_TRUE(handIsOn(IceBlock));
  ASSERT_TRUE(scripted().useSkill(IceBlock, Skill::Red));
  player().wait(0.1);
  EXPECT_FALSE(spriteShowing("help/tutorial.png"));
  EXPECT_EQ(gl_iTutorial_Step, Tutorial::Over);
}

TEST_F(Stage4, AMissOnTheIceBlockBeforeRedIsWonLeavesTheHandOnTheGiver) {
  freeGiver();
  ASSERT_TRUE(scripted().useSkill(IceBlock, Skill::Zibble));
  player().wait(0.1);
  EXPECT_EQ(timesPlayed(Sound::Miss), 1);
  EXPECT_TRUE(handIsOn(RedGiver));
}

TEST_F(Stage4, OfferingHisColourCutsTheHintShortAndExplainsTheGameForFiveSeconds) {
  freeGiver();
  ASSERT_TRUE(scripted().tap(RedGiver));
  ASSERT_TRUE(scripted().chooseSkill(Skill::Zibble));
  ASSERT_TRUE(spriteShowing(giverHint));
  player().waitUntil([] { return !gl_isInvenOpen; });
  EXPECT_FALSE(spriteShowing(giverHint));

  // The hint's own end falls into this time, and neither it nor a touch may end the bubble.
  const Vec2 scroll = gl_pBgScroll;
  player().swipe({300, 400}, {600, 400});
  player().tap(stageShowing()->object(Door));
  // Together with the 0.3 s below, this places one check shortly before the end of the bubble's
  // five seconds and one after it. The scroll and mode checks show that the swipe and the tap had
  // no effect meanwhile.
  player().wait(4.7);
  EXPECT_TRUE(spriteShowing(timingHint));
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::FingerCount);
  EXPECT_EQ(gl_pBgScroll, scroll);
  player().wait(0.3);
  EXPECT_FALSE(spriteShowing("help/help_bg.png"));
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::SkillGame);
}

TEST_F(Stage4, ALostTimingGameCanBePlayedAgainAndRedIsWonOnce) {
  freeGiver();
  player().wait(5.3);
  EXPECT_FALSE(spriteShowing(giverHint));
  ASSERT_TRUE(scripted().useSkill(RedGiver, Skill::Zibble));
  ASSERT_TRUE(scripted().loseTimingGame());
  player().wait(0.1);
  EXPECT_EQ(timesPlayed(Sound::Miss), 1);
  EXPECT_TRUE(handIsOn(RedGiver));
  EXPECT_EQ(spriteShowing("bg/s4/s4_bg_front_1.png")->opacity(), opaque);

  winRed();
  player().wait(1.9);
  EXPECT_EQ(stageShowing()->object(RedGiver).opacity(), opaque);
  player().wait(0.8);
  EXPECT_EQ(stageShowing()->object(RedGiver).opacity(), 0);
  // The player's own skill comes first and red second. Two entries after a lost and a won game
  // mean that red was added once.
  EXPECT_EQ(gl_iInvenSkill_Cnt, 2);
  EXPECT_EQ(gl_iInven_Skill[1], Skill::Red);
  // The skill was used for both games, yet its sound is expected a single time.
  EXPECT_EQ(timesPlayed(Sound::SkillZibble), 1);
}

TEST_F(Stage4, TheIceBlockTakesNoTapWhileItMelts) {
  winRed();
  player().wait(secondsForGiverToGo);
  ASSERT_TRUE(scripted().useSkill(IceBlock, Skill::Red));
  // Its top right corner is clear of the boulder.
  const Rect block = stageShowing()->object(IceBlock).box();
  // Two units inside the right and upper edges, so the point still lies in the box; y grows
  // upwards. The scroll turns it into a screen position.
  player().tap(Vec2{block.x + block.width - 2, block.y + block.height - 2} + gl_pBgScroll);
  // A block that still took taps would have opened the ring and left free play.
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::FreePlay);
  player().wait(0.6);
  EXPECT_FALSE(spriteShowing("bg/s4/s4_obj_5.png"));
}

TEST_F(Stage4, TheGiverLeavesTheRoomAloneWhileARingIsOpenElsewhere) {
  winRed();
  ASSERT_TRUE(scripted().tap(Icicle));
  ASSERT_TRUE(player().waitUntil([] { return gl_isInvenOpen; }));
  // The ring has to be open before the giver is gone, otherwise his departure would not happen
  // behind it.
  ASSERT_GT(stageShowing()->object(RedGiver).opacity(), 0);
  const Vec2 scroll = gl_pBgScroll;
  player().wait(secondsForGiverToGo + 1);
  EXPECT_EQ(gl_pBgScroll, scroll);
  EXPECT_TRUE(handIsOn(IceBlock));
}

TEST_F(Stage4, RedUsedBeforeTheGiverHasGoneEndsTheTutorialForGood) {
  winRed();
  ASSERT_TRUE(scripted().tap(IceBlock));
  chooseInAHurry(redMarble);
  ASSERT_GT(stageShowing()->object(RedGiver).opacity(), 0);
  // Moves the view away first, so that the final scroll shows the room travelling to the boulder.
  player().swipe({300, 400}, {600, 400});
  player().wait(secondsForGiverToGo + 2);
  EXPECT_EQ(gl_iTutorial_Step, Tutorial::Over);
  EXPECT_FALSE(spriteShowing("help/tutorial.png"));
  // The room still goes to the boulder, which red has freed.
  EXPECT_EQ(gl_pBgScroll, (Vec2{-40, 0}));
}

TEST_F(Stage4, TheTunnelLeadsBackToTheSameSpotEveryTime) {
  ASSERT_TRUE(scripted().playUntil([] { return isDone(Boulder); }));
  const auto states = gl_iObj_State;
  // The second trip would reveal a position, scale or opacity that the first one failed to
  // restore.
  for (int trip = 0; trip < 2; ++trip) {
    ASSERT_TRUE(scripted().tap(Tunnel));
    EXPECT_EQ(gl_iMission, InTunnel);
    ASSERT_TRUE(player().waitUntil([] { return gl_iMission == Exploring; }));
    player().wait(0.1);
    const Sprite* hero = spriteShowing("hero/all_char_p_wait_1.png");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->position(), (Vec2{900, 100}));
    EXPECT_EQ(hero->opacity(), opaque);
    EXPECT_EQ(hero->scale(), 1);
    EXPECT_FALSE(spriteShowing(giverHint));
  }
  EXPECT_EQ(gl_iObj_State, states);
  EXPECT_TRUE(scripted().finishStage());
}

TEST_F(Stage4, TheClamMayComeFirstAndTheIceBlockNeedNotBeMelted) {
  // The clam is taken before the giver is free, and the door refuses it without using it up, so it
  // is still there for the pool.
  ASSERT_TRUE(scripted().swipe(Stalactite));
  ASSERT_TRUE(scripted().tap(Clam));
  player().wait(0.4);
  ASSERT_TRUE(scripted().useItem(Door, Clam));
  player().wait(0.1);
  EXPECT_EQ(timesPlayed(Sound::Miss), 1);
  EXPECT_EQ(timesPlayed(Sound::Ice), 1);
  ASSERT_EQ(gl_iInvenItem_Cnt, 1);

  winRed();
  ASSERT_TRUE(scripted().useSkill(Icicle, Skill::Red));
  ASSERT_TRUE(scripted().useItem(Pool, Clam));
  // Icicle, pool and pearl were reached without melting the block, so the hand is still waiting
  // there.
  EXPECT_TRUE(handIsOn(IceBlock));
  ASSERT_TRUE(scripted().tap(Pearl));
  player().wait(0.4);
  ASSERT_TRUE(scripted().useItem(Door, Pearl));
  EXPECT_EQ(gl_iMission, Leaving);
  EXPECT_EQ(gl_iInvenItem_Cnt, 0);
  EXPECT_TRUE(player().waitUntil([] { return gl_iGame_Stage == 5; }, 6));
}

TEST_F(Stage4, TheBigDropStartsAtTheIcicleThoughASmallOneWasFalling) {
  winRed();
  player().wait(secondsForGiverToGo);
  openRingOn(Icicle);
  tapInRing(button::skills);
  const Sprite& drip = *spriteShowing("bg/s4/s4_bg_item_10.png");
  // One drop is watched until it has vanished. A moment later the sprite is back at its starting
  // point, which is noted as the tip, and the next drop then begins to fall from there.
  player().waitUntil([&] { return drip.opacity() == opaque; });
  player().waitUntil([&] { return drip.opacity() == 0; });
  player().wait(0.1);
  const Vec2 tip = drip.position();
  player().waitUntil([&] { return drip.opacity() == opaque; });
  player().wait(0.05);
  player().tap(*spriteShowing(redMarble));
  Vec2 before;
  ASSERT_TRUE(player().waitUntil([&] {
    // Overwritten until the icicle is done, so it ends up as the position in the last frame before
    // the big drop.
    if (!isDone(Icicle)) before = drip.position();
    return isDone(Icicle);
  }));
  // Confirms that the small drop was already below the tip; had it still hung there, the exact
  // match that follows would prove nothing.
  ASSERT_LT(before.y, tip.y);
  EXPECT_EQ(drip.position(), tip);
}

TEST_F(Stage4, TheShakeOfAnEarthquakeThatTheWalkCutShortLeavesTheBubbleInCharge) {
  ASSERT_TRUE(scripted().playUntil([] { return isDone(FrontStone); }));
  ASSERT_TRUE(scripted().dragTo({-40, 0}));
  ASSERT_TRUE(player().waitUntil([] { return gl_iEarthquake_Cnt == 1; }, 200));
  player().wait(0.3);  // so that the shake starts just before the stone has gone
  ASSERT_TRUE(scripted().tap(BackStone));
  ASSERT_TRUE(scripted().obeyArrow());
  ASSERT_TRUE(player().waitUntil([] { return gl_iMission == Approaching; }));
  ASSERT_TRUE(gl_isEarthquake);

  // The earthquake's flag clears before the room has stopped shaking. Holding the speed button
  // hurries the way to Exploring, so that the giver can be offered the skill while the shake is
  // still running.
  player().waitUntil([] { return !gl_isEarthquake; });
  player().press(centreOnScreen(*spriteShowing(button::speed)));
  player().waitUntil([] { return gl_iMission == Exploring; });
  player().lift();
  player().waitFrames(1);
  player().tap(ScriptedPlayer::pointOn(RedGiver).value());
  chooseInAHurry(ownMarble);
  // If the shake were already over, its end could no longer disturb the bubble and the test would
  // miss its case.
  ASSERT_TRUE(stageShowing()->hasActions()) << "the room still shakes";
  // Long enough for the shake to end but within the bubble's five seconds, so the mode must still
  // belong to the bubble.
  player().wait(4);
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::FingerCount);
}

}  // namespace
}  // namespace support
