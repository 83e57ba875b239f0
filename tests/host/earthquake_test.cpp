/*
 * Drives the earthquake of a stage through its whole course: a countdown in free play, a pose in
 * which fingers are counted, and a shake that is gentle or hard depending on them. The tests enter
 * the stage, wait for the mode FingerCount and then press, lift or interfere. They watch the
 * globals for countdown and mode, the stage's position for the shake and the layer's children for
 * the pulses.
 */
#include <cmath>
#include <utility>

#include "host/earthquake_layer.h"
#include "host/host_test.h"

namespace zibble {
namespace {

using namespace support;

constexpr int tower = 5;
constexpr Vec2 spot{500, 740};

class EarthquakeTimer : public HostTest {
 protected:
  // To the first frame of the hero's pose.
  void waitForQuake() {
    // The first countdown stays below 180 seconds, so 200 are enough to see it end.
    ASSERT_TRUE(player().waitUntil([] { return gl_iBgScroll_Mode == Mode::FingerCount; }, 200));
  }

  static const Node& stage() { return *stageShowing(); }

  static long pulses() {
    // A pulse is a child of the layer that has an action running, so idle children don't count.
    return std::ranges::count_if(findNode<EarthQuakeLayer>()->children(), &Node::hasActions);
  }

  // How far the stage gets from its place in that time.
  double shakeOver(double seconds) {
    double furthest = 0;
    player().waitUntil(
        [&] {
          furthest = std::max(furthest, std::abs(stage().position().x));
          // Never satisfied on purpose: waitUntil() then runs for the whole time and measures
          // along the way.
          return false;
        },
        seconds);
    return furthest;
  }
};

TEST_F(EarthquakeTimer, CountsOnlyInFreePlayAndWaitsForAMissionThatAllowsIt) {
  enterStage(tower);
  const int calm = gl_iEarthquake_Cnt;
  EXPECT_THAT(calm, testing::AllOf(testing::Ge(30), testing::Lt(180)));
  player().waitUntil([] { return gl_iBgScroll_Mode == Mode::FreePlay; });
  player().wait(5);
  EXPECT_NEAR(gl_iEarthquake_Cnt, calm - 5, 1);

  // Coming back from the background lets the game run behind the open menu.
  pause();
  const int left = gl_iEarthquake_Cnt;
  game().application.enterForeground();
  player().wait(5);
  EXPECT_EQ(gl_iEarthquake_Cnt, left);
  tap(resumeButton);

  // With the mission set to 0 the countdown runs out and stays at 0 without a quake. Once the
  // mission is back the quake comes within 10 seconds, and the next countdown, of at least 30, is
  // already set.
  const int mission = std::exchange(gl_iMission, 0);
  player().wait(left + 5);
  EXPECT_EQ(gl_iEarthquake_Cnt, 0);
  EXPECT_FALSE(gl_isEarthquake);
  gl_iMission = mission;
  EXPECT_TRUE(player().waitUntil([] { return gl_isEarthquake; }, 10));
  EXPECT_GE(gl_iEarthquake_Cnt, 30);
}

TEST_F(EarthquakeTimer, PulsesFollowTheFingersAndTwoOfThemEndItGently) {
  play(tower);
  waitForQuake();
  EXPECT_EQ(pulses(), 0);
  const auto expectPulses = [&](long count) {
    player().waitFrames(1);
    EXPECT_EQ(pulses(), count);
  };
  // Each finger adds four pulses and takes its four away when lifted.
  player().press(spot, 0);
  expectPulses(4);
  player().press(spot, 1);
  expectPulses(8);
  player().lift(1);
  expectPulses(4);
  player().press(spot, 1);
  expectPulses(8);

  // With two fingers held the stage moves about 3 points at most. It must end exactly at its
  // place, or repeated quakes would shift it.
  EXPECT_NEAR(shakeOver(3.1), 3, 0.5);
  EXPECT_FALSE(gl_isEarthquake);
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::FreePlay);
  EXPECT_EQ(stage().position(), Vec2{});
  EXPECT_EQ(pulses(), 0);
}

TEST_F(EarthquakeTimer, OneThatIsNotHeldShakesHard) {
  play(tower);
  waitForQuake();
  player().wait(3);
  // Too late, as the pose is over by now. The finger starts no pulses and doesn't soften the
  // shake.
  player().press(spot);
  EXPECT_GT(shakeOver(2.1), 10);
  EXPECT_TRUE(gl_isEarthquake);
  EXPECT_EQ(stage().position(), Vec2{});
  EXPECT_EQ(pulses(), 0);
}

TEST_F(EarthquakeTimer, AnEventThatTakesOverDropsItAndKeepsTheControls) {
  play(tower);
  waitForQuake();
  player().press(spot, 0);
  player().press(spot, 1);
  player().wait(1);
  // Takes the mode away in the middle of the pose, with both fingers down. The quake has to give
  // up without putting its own mode back.
  gl_iBgScroll_Mode = Mode::Event;
  player().wait(1.1);
  EXPECT_FALSE(gl_isEarthquake);
  EXPECT_THAT(gl_iEarthquake_Cnt, testing::AllOf(testing::Ge(30), testing::Lt(60)));

  player().wait(1.5);
  EXPECT_FALSE(stage().hasActions());
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::Event);
}

TEST_F(EarthquakeTimer, AFingerLiftedAfterOneDoesNotCountInTheNext) {
  play(tower);
  waitForQuake();
  player().press(spot, 0);
  player().press(spot, 1);
  player().wait(2.6);
  player().press(spot, 2);  // after the pose, before the shake is over
  player().wait(1);
  ASSERT_FALSE(gl_isEarthquake);
  // These fingers belong to the quake that is over. If their lifts were carried along, the single
  // press in the next one wouldn't give exactly four pulses.
  for (const int finger : {0, 1, 2}) player().lift(finger);

  waitForQuake();
  player().press(spot);
  player().waitFrames(1);
  EXPECT_EQ(pulses(), 4);
}

}  // namespace
}  // namespace zibble
