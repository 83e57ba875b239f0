/*
 * Checks the second stage's earthquakes, the untying of its cloud and the events that move the
 * view by themselves. Many of the tests bring two things together, such as a drag and an event, or
 * a reaction and a quake, and then read the mission, scroll mode and scroll offset to see which
 * one prevailed. Timing therefore matters: the short waits place the second action inside the
 * first.
 */
#include "stages/stage2_layer.h"
#include "stages/stage_test.h"

namespace zibble {
namespace {

using namespace support;
using enum Stage2Layer::Object;
using enum Stage2Layer::Mission;

class Stage2 : public StageTest {
 protected:
  void playToFirstQuake() {
    playTo(2, FindCloud);
    ASSERT_TRUE(scripted().playUntil([] { return gl_isEarthquake; }));
  }

  // The hero's box is in room coordinates, so the result holds for the current scroll and must be
  // asked for again once the view has moved.
  static Vec2 onHero() { return stage().heroBox().centre() + gl_pBgScroll; }
};

TEST_F(Stage2, AHeldQuakeIsTheLast) {
  playToFirstQuake();
  ASSERT_TRUE(scripted().holdEarthquake());
  // A long watch for something that must not happen. After a failed quake the next one comes
  // within about 3 + 7.1 seconds, so 200 leaves ample room for it to show.
  EXPECT_FALSE(player().waitUntil([] { return gl_isEarthquake; }, 200));
  EXPECT_EQ(timesPlayed(Sound::Trip), 0);
}

TEST_F(Stage2, EveryFailedQuakeBringsTheBubbleAndAnotherQuake) {
  playToFirstQuake();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(scripted().failEarthquake());
    ASSERT_TRUE(scripted().standHeroUp());
    EXPECT_TRUE(player().waitUntil([] { return spriteShowing("help/earthquake.png"); }, 3));
    // The time runs from the moment the bubble was seen, and the bubble must have gone by the time
    // the ground shakes again.
    ASSERT_TRUE(player().waitUntil([] { return gl_isEarthquake; }, 7.1));
    EXPECT_EQ(spriteShowing("help/help_bg.png"), nullptr);
  }
  EXPECT_EQ(timesPlayed(Sound::Poke), 6);
  EXPECT_TRUE(scripted().finishStage());
}

TEST_F(Stage2, AReactionAskedForWhileAQuakeWaitsIsPlayedBeforeThePose) {
  playTo(2, Untie, {.device = desktop::phone});
  ASSERT_TRUE(scripted().swipe(Tether1));
  player().wait(0.4);
  // As the host starts one, just before the tether's animation ends.
  beginEarthquake();
  gl_isBgMove = true;

  ASSERT_TRUE(player().waitUntil([] { return spriteShowing("hero/all_char_p_wow.png"); }, 1));
  // The quake must outlast the reaction, which shows that it was put off and not dropped; holding
  // it then proves that it can still be answered.
  EXPECT_TRUE(gl_isEarthquake);
  EXPECT_TRUE(scripted().holdEarthquake());
}

TEST_F(Stage2, TheFirstTapAfterADragThatAnEventCutOffCounts) {
  playTo(2, FindCloud);
  player().swipe({300, 400}, {900, 400}, 20);
  // Makes sure that the event did interrupt the drag; otherwise the single tap below would follow
  // an ordinary drag and prove nothing.
  ASSERT_EQ(gl_iBgScroll_Mode, Mode::Event);
  ASSERT_TRUE(scripted().holdEarthquake());
  ASSERT_TRUE(player().waitUntil(isFreePlay));

  player().tap(onHero());
  EXPECT_TRUE(isHeroAc_ing);
}

// The room glides into sight of the cloud, and the view goes on to the cloud by itself.
TEST_F(Stage2, AFlingIntoSightOfTheCloudEndsWhereTheViewOfItDoes) {
  playTo(2, FindCloud);
  player().press({200, 400});
  // A frame passes between the touches, so the 50 units are covered within one frame and the room
  // glides on after the lift.
  player().waitFrames(1);
  player().move({250, 400});
  player().waitFrames(1);
  player().lift();
  ASSERT_TRUE(player().waitUntil([] { return gl_iMission == WalkIn; }, 2));
  EXPECT_EQ(gl_pBgScroll, (Vec2{-40, -40}));
}

TEST_F(Stage2, AnArrowThatCutsHisAnswerShortLeavesTheHeroFree) {
  playTo(2, Untie);
  player().tap(onHero());
  // His answer must still be running when the tether is tapped, or there would be nothing to cut
  // short.
  ASSERT_TRUE(isHeroAc_ing);
  player().tap(onScreen(Tether2));
  ASSERT_EQ(gl_iBgScroll_Mode, Mode::Command);
  player().tap(ScriptedPlayer::emptySpot());
  EXPECT_FALSE(isHeroAc_ing);
}

TEST_F(Stage2, TheCloudWaitsUntilItIsUntied) {
  playTo(2, Untie);
  ASSERT_TRUE(scripted().tap(CloudSeat));
  EXPECT_EQ(gl_iMission, Untie);
  ASSERT_TRUE(scripted().playUntil([] { return gl_iMission == Ride; }));
  for (const int tether : {Tether1, Tether2, Tether3, Tether4}) EXPECT_TRUE(isDone(tether));
}

TEST_F(Stage2, HurryingThroughTheOpeningLeavesNothingBehind) {
  playTo(2, FindCloud, {.device = desktop::phone});
  ASSERT_TRUE(scripted().playUntil([] { return gl_iMission == WalkIn; }));
  const Sprite& middle = *spriteShowing("bg/s2/s2_bg_back_2.png");
  // The offset between this background sprite and the scroll. It is measured again after the
  // hurried opening, where a sprite left behind or moved too far would change it.
  const Vec2 besideRoom = middle.position() - gl_pBgScroll;

  // Held through both events, and let go when the giant has passed.
  player().press(centreOnScreen(*spriteShowing(button::speed)));
  ASSERT_TRUE(player().waitUntil([] { return gl_iMission == Upheaval; }, 4));
  player().wait(2.2);
  player().lift();
  ASSERT_TRUE(player().waitUntil([] { return gl_iBgScroll_Mode == Mode::FingerCount; }, 2));
  player().wait(0.5);
  EXPECT_EQ(middle.position() - gl_pBgScroll, besideRoom);
  EXPECT_EQ(gl_iBgScroll_value, 4);

  ASSERT_TRUE(scripted().playUntil([] { return gl_iMission == Ride; }));
  // With the button released the ride must take its full time, so not being finished after nine
  // seconds is the expected result.
  EXPECT_FALSE(player().waitUntil([] { return gl_iMission == Finished; }, 9));
}

}  // namespace
}  // namespace zibble
