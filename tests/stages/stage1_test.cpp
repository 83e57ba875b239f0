/*
 * Plays the first stage through simulated touches and checks the mission, the tutorial step, the
 * sprites and the sounds that result. A test first plays on to a chosen mission, then acts through
 * scripted() for whole moves or through player() for single touches, and waits with a time limit
 * for the outcome. The game's state lives in globals, so the checks read those directly.
 */
#include "stages/stage1_layer.h"
#include "stages/stage_test.h"

namespace zibble {
namespace {

using namespace support;
using enum Stage1Layer::Object;
using enum Stage1Layer::Mission;

class Stage1 : public StageTest {
 protected:
  // The hand must be among the showing sprites at the call, even if transparent, because front()
  // of an empty list is undefined.
  static const Sprite& hand() { return *spritesShowing("help/tutorial.png").front(); }

  // Leaves the cushion with a touch count of 0, from where a single swipe brings on Falling.
  void playToLastPush() {
    playTo(1, UpperFloor);
    ASSERT_TRUE(scripted().playUntil([] { return gl_iObj_TouchCnt[Cushion] == 0; }));
  }
};

TEST_F(Stage1, WithThePileClearedFirstHeLeavesAsSoonAsHeIsUp) {
  playTo(1, UpperFloor);
  for (int taps = 0; taps < 9; ++taps) {
    // Checked before the tap, so the pile must still be undone after eight taps and done after the
    // ninth.
    EXPECT_FALSE(isDone(Pile));
    ASSERT_TRUE(scripted().tap(Pile));
  }
  ASSERT_TRUE(isDone(Pile));

  // Stops at the first mission beyond Lying, so a mission played between Lying and Finished would
  // fail the next check.
  ASSERT_TRUE(scripted().playUntil([] { return gl_iMission > Lying; }));
  EXPECT_EQ(gl_iMission, Finished);
  EXPECT_EQ(timesPlayed(Sound::Solve), 1);
  EXPECT_EQ(timesPlayed(Sound::Poke), 3);
}

TEST_F(Stage1, OtherwiseThePileIsClearedAfterTheFall) {
  playTo(1, LowerFloor);
  EXPECT_EQ(gl_iTutorial_Step, Tutorial::Over);
  EXPECT_EQ(spriteShowing("help/tutorial.png"), nullptr);

  ASSERT_TRUE(scripted().finishStage());
  EXPECT_EQ(host().storage.files[saveFile], saveOf(2));
}

TEST_F(Stage1, ThePilesDustRisesUnderTheFinger) {
  playTo(1, UpperFloor, {.device = desktop::phone});
  ASSERT_TRUE(scripted().bringIntoView(Pile));
  player().wait(2);
  const Vec2 finger = ScriptedPlayer::pointOn(Pile).value();
  player().tap(finger);

  // New nodes go to the end of the children, so the dust is looked up right after the tap.
  const Node& dust = *stage().object(Pile).parent()->children().back();
  ASSERT_NE(dynamic_cast<const ParticleSystem*>(&dust), nullptr);
  // The dust is placed in room coordinates; adding the scroll turns them into the finger's screen
  // coordinates.
  EXPECT_NEAR(dust.position().x + gl_pBgScroll.x, finger.x, 1);
  EXPECT_NEAR(dust.position().y + gl_pBgScroll.y, finger.y, 1);
}

TEST_F(Stage1, TheHandLeadsThroughTheFirstItem) {
  playTo(1, UpperFloor);
  EXPECT_EQ(hand().position(), stage().object(Lid).position());
  ASSERT_TRUE(scripted().tap(Lid));
  EXPECT_EQ(gl_iTutorial_Step, Tutorial::SwipeDown);
  ASSERT_TRUE(scripted().reachFreePlay());
  EXPECT_EQ(gl_iTutorial_Step, Tutorial::Start);

  ASSERT_TRUE(scripted().playUntil([] { return gl_iTutorial_Step == Tutorial::TapTarget; }));
  ASSERT_TRUE(scripted().useSkill(UpperSocket, Skill::Zibble));
  player().wait(1);
  EXPECT_EQ(gl_iTutorial_Step, Tutorial::TapTarget);
  EXPECT_EQ(hand().position(), stage().object(UpperSocket).position());
  EXPECT_EQ(hand().opacity(), opaque);

  // The hand has been out of sight since the ring opened, and must not flash up to fade again.
  ASSERT_TRUE(scripted().useItem(UpperSocket, HiddenPart));
  EXPECT_FALSE(player().waitUntil([] { return hand().opacity() > 0; }, 2));
  EXPECT_EQ(gl_iTutorial_Step, Tutorial::Explore);
}

TEST_F(Stage1, AWrongItemIsRefusedAndKept) {
  playTo(1, UpperFloor);
  ASSERT_TRUE(scripted().swipe(LoosePart));
  ASSERT_TRUE(player().waitUntil([] { return holdsItem(LoosePart); }));
  ASSERT_TRUE(scripted().useItem(UpperSocket, LoosePart));
  player().wait(1);
  EXPECT_EQ(timesPlayed(Sound::Miss), 1);
  EXPECT_TRUE(holdsItem(LoosePart));
  EXPECT_FALSE(isDone(UpperSocket));
}

TEST_F(Stage1, AFallStartedByTheLastPushKeepsTheCushionsBounce) {
  playToLastPush();
  ASSERT_TRUE(scripted().swipe(Cushion));
  ASSERT_TRUE(player().waitUntil([] { return gl_iMission == Falling; }));
  const Rect atRest = stage().object(Cushion).frame().cut;

  // Pressed and not lifted, so the button stays held during the fall and the wait for the bounce.
  player().press(centreOnScreen(*spriteShowing(button::speed)));
  player().waitFrames(1);
  EXPECT_EQ(gl_iBgScroll_value, 24);
  EXPECT_TRUE(
      player().waitUntil([&] { return stage().object(Cushion).frame().cut != atRest; }, 2.5));
}

}  // namespace
}  // namespace zibble
