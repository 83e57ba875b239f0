/*
 * Plays the digging step of the shaft stage, from standing on top to the bottom of the tunnel,
 * with the digger as the item that opens the way. The tests try a wrong item, let time pass, and
 * disturb the dig with a tap or an earthquake. Tests start from playTo(), whose default step is
 * the digging one, and those about the dig itself first collect the digger.
 */
#include "stages/stage6_layer.h"
#include "stages/stage_test.h"

namespace zibble {
namespace {

using namespace support;
using enum Stage6Layer::Object;
using enum Stage6Layer::Mission;

class Stage6 : public StageTest {
 protected:
  void playUntilDiggerIsHeld() {
    playTo(shaftStage, OnTop);
    ASSERT_TRUE(scripted().playUntil([] { return holdsItem(Digger); }));
  }
};

TEST_F(Stage6, NothingButTheRightItemInTheRightPlaceGetsHimDown) {
  playTo(shaftStage, OnTop);
  ASSERT_TRUE(scripted().tap(GreenGiver));
  // Neither a skill used on the digger nor picking up the crawler counts as a miss.
  ASSERT_TRUE(scripted().useSkill(Digger, Skill::Red));
  ASSERT_TRUE(scripted().tap(Crawler));
  EXPECT_EQ(timesPlayed(Sound::Miss), 0);
  player().wait(0.5);
  ASSERT_TRUE(scripted().useItem(DigSpot, Crawler));
  EXPECT_EQ(timesPlayed(Sound::Miss), 1);
  // The refused crawler is not used up, and it is the only item held, so the digger has still to
  // be fetched.
  EXPECT_THAT(itemsHeld(), testing::ElementsAre(Crawler));
  EXPECT_EQ(gl_iMission, OnTop);

  ASSERT_TRUE(scripted().finishStep());
  EXPECT_EQ(gl_iGame_Stage, shaftStage);
  EXPECT_EQ(gl_iScene_Step, ShaftStep::MemoryGame);
}

TEST_F(Stage6, TheCrawlerComesRoundAgain) {
  playTo(shaftStage, OnTop);
  const auto x = [] { return stage().object(Crawler).position().x; };
  // It first leaves past the left edge, and must then be beyond the right edge within 1.1 s, which
  // is too short for a crawl back across the room.
  ASSERT_TRUE(player().waitUntil([&] { return x() < 0; }, 21));
  EXPECT_TRUE(player().waitUntil([&] { return x() > bgSize.width; }, 1.1));
}

TEST_F(Stage6, TheSecondSandBurstIsAtTheTunnelWhateverIsTappedMeanwhile) {
  playUntilDiggerIsHeld();
  ASSERT_TRUE(scripted().useItem(DigSpot, Digger));
  ASSERT_TRUE(scripted().tap(GreenGiver));
  const Sprite& mouth = *spriteShowing("bg/s6/s6_bg_item_11.png");
  // The tunnel mouth is there from the start but invisible, so the reference stays useful until
  // the burst uncovers it.
  EXPECT_EQ(mouth.opacity(), 0);

  ASSERT_TRUE(player().waitUntil([&] { return mouth.opacity() == opaque; }, 4.1));
  EXPECT_EQ(gl_pParticle_Pos, mouth.position());
  EXPECT_TRUE(isTouchable(centreOnScreen(mouth)));
}

TEST_F(Stage6, AQuakeThatComesAsTheDiggingBeginsIsDropped) {
  playUntilDiggerIsHeld();
  ASSERT_TRUE(scripted().useItem(DigSpot, Digger));
  // As the host starts one.
  beginEarthquake();
  gl_isBgMove = true;

  ASSERT_TRUE(player().waitUntil([] { return gl_iMission == AtTheBottom; }, 15));
  EXPECT_TRUE(isFreePlay());
  // A quake that had gone on would have been heard as a trip, and could have kept free play from
  // returning.
  EXPECT_EQ(timesPlayed(Sound::Trip), 0);
}

TEST_F(Stage6, EverythingHasTheSameSizeAndPlaceOnAllDevices) {
  // In design units, as play begins.
  const auto boxes = [this](const desktop::Device& device) {
    playTo(shaftStage, OnTop, {.device = device});
    std::vector<double> measures;
    // The children are compared in their own order, without sorting, because the ring has not
    // moved any of them yet when play begins.
    for (const auto& child : stage().object(Vin).parent()->children()) {
      const auto* sprite = dynamic_cast<const Sprite*>(child.get());
      if (!sprite || sprite->z() == heroZ || sprite->z() == interfaceZ) continue;
      const Rect box = sprite->box() * (1 / ZQConvertPoint(1));
      measures.insert(measures.end(), {box.x, box.y, box.width, box.height});
    }
    return measures;
  };
  const std::vector<double> onTablet = boxes(desktop::tablet);
  ASSERT_FALSE(onTablet.empty());
  for (const auto& device : {desktop::phone, desktop::phoneLow}) {
    EXPECT_THAT(boxes(device), testing::Pointwise(testing::DoubleNear(1), onTablet));
  }
}

}  // namespace
}  // namespace zibble
