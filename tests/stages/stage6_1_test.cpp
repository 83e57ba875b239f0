/*
 * Plays the planting step of the shaft stage, from the opening to the climbs up both walls, and
 * checks that the player's order and pace do not upset it. Tests of the climbs start with
 * winGreen(), which enters the stage anew, then finish objects one at a time with dealWith() and
 * count the slide sounds to prove that no climb was skipped or repeated. The others look at the
 * opening, the tutorial hand, the ring, the tunnel and the layout on different devices.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "host/ring.h"
#include "stages/stage6_1_layer.h"
#include "stages/stage_test.h"

namespace zibble {
namespace {

using namespace support;
using enum Stage6_1Layer::Object;
using enum Stage6_1Layer::Mission;

// Counted in slide sounds: the left and the right climb together must give 2 * 3 = 6.
constexpr int slidesInAClimb = 3;
constexpr const char* tutorialHand = "help/tutorial.png";

class Stage6Plants : public StageTest {
 protected:
  void playOpening(const Start& start = {}) {
    playTo(shaftStage, Planting, start, ShaftStep::Plants);
  }

  // Enters the stage again through playOpening(), so a test may call it repeatedly and begin each
  // round with nothing planted.
  void winGreen() {
    playOpening();
    ASSERT_TRUE(scripted().playUntil([] { return holdsSkill(Skill::Green); }));
  }

  // As fast as the ring allows, which is before the last plant has grown. An event may cut in.
  void hurryToPlant(int spot) {
    // True only if the condition came about with the ring still open. A ring closed by an event
    // ends the wait at once instead of using up its time limit.
    const auto waitInRing = [this](const std::function<bool()>& condition) {
      const auto closed = [] { return gl_iBgScroll_Mode != Mode::Inventory; };
      return player().waitUntil([&] { return closed() || condition(); }) && !closed();
    };
    ASSERT_TRUE(scripted().tap(spot));
    // Giving up here is not a failure: dealWith() looks at the result and tries again.
    if (!waitInRing([] { return spriteShowing(button::skills) && !gl_isInvenOpenAc; })) return;
    player().tap(*spriteShowing(button::skills));
    player().wait(0.2);
    if (!waitInRing([] { return !gl_isInvenOpenAc; })) return;
    // Takes the last slot, so it relies on green being the last skill in the ring.
    player().tap(ring::slots(gl_pInvenPos, gl_iInvenSkill_Cnt).back());
    // The condition never holds, so this waits for the ring to close or for the time limit, and
    // the result does not matter.
    waitInRing([] { return false; });
  }

  // A planted spot becomes done, whereas the buried thing ends up in the inventory.
  static bool isDealtWith(int object) { return isDone(object) || holdsItem(object); }

  void dealWith(int object) {
    // This spot has to wait until Vin is done, so the scripted player plays on up to that point
    // first.
    if (object == LowRightSpot) {
      ASSERT_TRUE(scripted().playUntil([] { return isDone(Vin); }));
    }
    // An event can cut a try short, and the buried thing needs several taps, hence the five tries.
    // An object already dealt with gets none, so calling this twice does no harm.
    for (int tries = 0; tries < 5 && !isDealtWith(object); ++tries) {
      if (object != BuriedThing) {
        hurryToPlant(object);
      } else if (scripted().tap(BuriedThing)) {
        player().waitUntil([] { return !stage().isPlaying(BuriedThing); });
      }
    }
    ASSERT_TRUE(isDealtWith(object));
  }

  void expectEachClimbOnce() {
    ASSERT_TRUE(
        scripted().playUntil([] { return gl_iMission == Finished || !stageShowing(); }, 60));
    // A climb begun twice would give more than six slides, and one left out fewer.
    EXPECT_EQ(timesPlayed(Sound::Slide), 2 * slidesInAClimb);
    EXPECT_EQ(timesPlayed(Sound::Solve), 1);
  }
};

TEST_F(Stage6Plants, EveryOrderOfPlantsAndBuriedThingLeadsUpBothWalls) {
  // next_permutation reports found until it wraps round to ascending order, so the array must
  // start in ascending order for all 120 orders to be visited. The low right spot comes last of
  // the three compared spots in a third of them, which leaves 40 to play. A skipped order still
  // advances, because continue in a do-while goes to the condition.
  std::array order{LowLeftSpot, LowRightSpot, HighLeftSpot, HighRightSpot, BuriedThing};
  const auto turnOf = [&](int object) { return std::ranges::find(order, object); };
  do {
    // The low right spot waits for the left climb.
    if (turnOf(LowRightSpot) < std::max(turnOf(LowLeftSpot), turnOf(HighLeftSpot))) continue;
    SCOPED_TRACE(testing::PrintToString(order));
    winGreen();
    // An ASSERT inside dealWith() leaves only dealWith(). The wrapper makes the test stop there
    // too, instead of playing on from a broken state.
    for (const int object : order) ASSERT_NO_FATAL_FAILURE(dealWith(object));
    expectEachClimbOnce();
  } while (std::ranges::next_permutation(order).found);
}

TEST_F(Stage6Plants, APlantThatEndsDuringTheLeftClimbDoesNotRestartIt) {
  winGreen();
  dealWith(HighLeftSpot);
  dealWith(LowLeftSpot);
  // The high left plant must still be growing at this point, or it could not end during the climb
  // that follows.
  ASSERT_TRUE(stage().isPlaying(HighLeftSpot));

  ASSERT_TRUE(player().waitUntil([] { return gl_iMission == LeftClimb; }));
  EXPECT_TRUE(player().waitUntil([this] { return timesPlayed(Sound::Slide) > 0; }, 2));
}

TEST_F(Stage6Plants, TakingTheBuriedThingWhileTheLastPlantGrowsStartsOneWholeRightClimb) {
  winGreen();
  // Two taps in advance bring the thing partly out, so that the later dealWith() can finish it
  // before the last plant has grown, which the assertion on LowRightSpot then confirms.
  for (int tap = 0; tap < 2; ++tap) ASSERT_TRUE(scripted().tap(BuriedThing));
  for (const int spot : {HighRightSpot, LowLeftSpot, HighLeftSpot, LowRightSpot}) dealWith(spot);
  dealWith(BuriedThing);
  ASSERT_TRUE(stage().isPlaying(LowRightSpot));
  EXPECT_EQ(gl_iMission, RightClimb);
  expectEachClimbOnce();
}

TEST_F(Stage6Plants, TheRingOpensAroundTheGiverWhereHeLies) {
  for (const auto& device : {desktop::tablet, desktop::phone, desktop::phoneLow}) {
    playOpening({.device = device});
    ASSERT_TRUE(scripted().tap(GreenGiver));
    ASSERT_TRUE(player().waitUntil([] { return gl_isInvenOpen; }));
    // A phone's room is still springing back from its edge.
    EXPECT_NEAR(gl_pSelect_ObjPos.x, onScreen(GreenGiver).x, 4);
    EXPECT_NEAR(gl_pSelect_ObjPos.y, onScreen(GreenGiver).y, 1);
  }
}

TEST_F(Stage6Plants, TheSpeedButtonHurriesTheGiversFallOnlyWhileVinIsStillFalling) {
  // Unhurried, Vin lands 2.4 s into the opening and the giver 3.45 s.
  constexpr struct {
    const char* pressed;
    // How many VinFall sounds must have been heard before the button is pressed. Vin and the giver
    // make the same sound, so a count of 2 means that both have landed.
    int landingsBefore;
    // Counted from the press. Held from the start, the fall takes a third of its time, 3.45 / 3 =
    // 1.15 s. Pressed as Vin lands, the giver keeps his usual pace and needs the remaining 3.45 -
    // 2.4 = 1.05 s.
    double secondsToGiversLanding;
  } cases[] = {{"at once", 0, 3.45 / 3}, {"as Vin lands", 1, 3.45 - 2.4}};
  for (const auto& pressing : cases) {
    SCOPED_TRACE(pressing.pressed);
    enterStage(shaftStage, {}, ShaftStep::Plants);
    const auto landings = [this] { return timesPlayed(Sound::VinFall); };
    ASSERT_TRUE(player().waitUntil([&] { return landings() == pressing.landingsBefore; }));
    ASSERT_TRUE(player().waitUntil([] { return spriteShowing(button::speed); }));
    player().press(centreOnScreen(*spriteShowing(button::speed)));
    // The two waits bracket the landing by a tenth of a second on either side: between 1.05 and
    // 1.25 s in the first case, between 0.95 and 1.15 s in the second.
    EXPECT_FALSE(
        player().waitUntil([&] { return landings() == 2; }, pressing.secondsToGiversLanding - 0.1));
    EXPECT_TRUE(player().waitUntil([&] { return landings() == 2; }, 0.2));
    player().lift();
  }
}

// Hurried as Vin lands, the opening hands play back a moment before the giver lands.
TEST_F(Stage6Plants, AGiverStillFallingWhenPlayBeginsWantsNothingTillHeLies) {
  enterStage(shaftStage, {}, ShaftStep::Plants);
  ASSERT_TRUE(player().waitUntil([this] { return timesPlayed(Sound::VinFall) == 1; }));
  player().press(centreOnScreen(*spriteShowing(button::speed)));
  ASSERT_TRUE(player().waitUntil(isFreePlay, 1));
  player().lift();
  // The tap below means something only while the giver is still in the air.
  ASSERT_EQ(timesPlayed(Sound::VinFall), 1) << "he has landed already";
  player().tap(stage().object(GreenGiver));
  player().waitFrames(1);
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::FreePlay);

  ASSERT_TRUE(player().waitUntil([this] { return timesPlayed(Sound::VinFall) == 2; }, 1));
  player().wait(0.5);
  EXPECT_EQ(stage().object(GreenGiver).rotation(), 90);
  player().tap(stage().object(GreenGiver));
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::Inventory);
}

TEST_F(Stage6Plants, TheHandPointsAtTheFirstSpotUntilItIsPlanted) {
  // A missing hand, or one still fading in, counts as not pointing.
  const auto handIsOnSpot = [] {
    const Sprite* hand = spriteShowing(tutorialHand);
    return hand && hand->opacity() == opaque &&
           hand->position() == stage().object(LowLeftSpot).position();
  };
  winGreen();
  ASSERT_TRUE(player().waitUntil(handIsOnSpot, 2.7));
  // Red does not plant anything, so the hand has to stay where it is.
  ASSERT_TRUE(scripted().useSkill(LowLeftSpot, Skill::Red));
  EXPECT_TRUE(handIsOnSpot());
  EXPECT_FALSE(isDone(LowLeftSpot));
  dealWith(LowLeftSpot);
  EXPECT_EQ(spriteShowing(tutorialHand), nullptr);

  // Planted before the giver has gone.
  winGreen();
  dealWith(LowLeftSpot);
  ASSERT_TRUE(stage().isPlaying(GreenGiver));
  // Longer than the 2.7 s within which the hand appeared above, so a lesson that was merely late
  // would have started by now.
  player().wait(3);
  EXPECT_EQ(gl_iTutorial_Step, Tutorial::Over);
}

TEST_F(Stage6Plants, TheHeroInTheTunnelLetsTapsThroughToVinWhoIsShoved260ToTheLeft) {
  for (const auto& device : desktop::devices) {
    SCOPED_TRACE(device.name);
    playTo(shaftStage, InTheTunnel, {.device = device}, ShaftStep::Plants);
    const Vec2 lying = stage().object(Vin).position();
    // Adding the scroll turns a place in the room into one on the screen. The tap lands in the
    // middle of the hero's box, yet the mode must become Command, the one in which an arrow is
    // obeyed.
    player().tap(stage().heroBox().centre() + gl_pBgScroll);
    EXPECT_EQ(gl_iBgScroll_Mode, Mode::Command);
    player().wait(1);  // till the arrow answers
    ASSERT_TRUE(scripted().obeyArrow());
    ASSERT_TRUE(player().waitUntil([] { return isDone(Vin); }));
    // Dividing by the device's size of one design unit lets the same -260 hold on every device.
    const Vec2 slide = (stage().object(Vin).position() - lying) * (1 / ZQConvertPoint(1));
    EXPECT_NEAR(slide.x, -260, 0.01);
    EXPECT_NEAR(slide.y, 0, 0.01);
  }
}

TEST_F(Stage6Plants, EverythingHasTheSameSizeAndPlaceOnAllDevices) {
  // In design units, once all four plants have grown. The spots share a layer, in which they lie in
  // the order in which the ring last let go of them, and that depends on the player's pace.
  const auto boxes = [this](const desktop::Device& device) {
    playOpening({.device = device});
    EXPECT_TRUE(scripted().playUntil([] { return gl_iMission == RightClimb; }));
    player().wait(2);
    std::vector<const Sprite*> sprites;
    // Goes through everything that shares Vin's parent. Children that are not sprites are passed
    // over, and so are those at the depths of the hero and the interface.
    for (const auto& child : stage().object(Vin).parent()->children()) {
      const auto* sprite = dynamic_cast<const Sprite*>(child.get());
      if (sprite && sprite->z() != heroZ && sprite->z() != interfaceZ) sprites.push_back(sprite);
    }
    // Depth and picture give an order that does not depend on pace. Sprites alike in both keep the
    // order they had.
    std::ranges::stable_sort(sprites, {}, [](const Sprite* sprite) {
      return std::pair{sprite->z(), sprite->texture().path()};
    });
    std::vector<double> measures;
    for (const Sprite* sprite : sprites) {
      const Rect box = sprite->box() * (1 / ZQConvertPoint(1));
      measures.insert(measures.end(), {box.x, box.y, box.width, box.height});
    }
    return measures;
  };
  const std::vector<double> onTablet = boxes(desktop::tablet);
  ASSERT_FALSE(onTablet.empty());
  for (const auto& device : {desktop::phone, desktop::phoneLow}) {
    // Pointwise also fails if the lists differ in length, so a sprite missing on one device is
    // noticed as well.
    EXPECT_THAT(boxes(device), testing::Pointwise(testing::DoubleNear(1), onTablet));
  }
}

}  // namespace
}  // namespace zibble
