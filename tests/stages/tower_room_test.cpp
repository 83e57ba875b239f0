/*
 * Checks what the tower rooms of stages 5 and 7 have in common: the toys, the hero lying on the
 * wall, and the scrolling on a narrow window. The first two tests run the same steps in both
 * stages, with a table holding what differs, and the last needs only stage 5 on a phone.
 */
#include "stages/stage5_layer.h"
#include "stages/stage7_layer.h"
#include "support/game_test.h"

namespace support {
namespace {

using namespace zibble;

using Tower = GameTest;

TEST_F(Tower, EachToyPlaysAndCanBePlayedWithAgainInBothStages) {
  const char* const movingParts[] = {"bg/s5/s5_obj_10.png", "bg/s5/s5_bg_item_16.png",
                                     "bg/s5/s5_obj_12_1.png"};
  // The pair is copied, so toy can be counted up. The three toys must have consecutive numbers
  // from Owl on, in the order of movingParts.
  for (auto [stage, toy] : {std::pair<int, int>{5, Stage5Layer::Owl}, {7, Stage7Layer::Owl}}) {
    enterStage(stage);
    for (const char* picture : movingParts) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << ", " << picture);
      const Sprite& part = *spriteShowing(picture);
      const Vec2 home = part.position();
      const Rect atRest = part.frame().cut;
      ASSERT_TRUE(scripted().tap(toy));
      player().wait(0.4);
      EXPECT_NE(part.frame().cut, atRest);
      player().wait(1.5);
      EXPECT_EQ(part.position(), home);
      EXPECT_FALSE(stageShowing()->isPlaying(toy++));
    }
  }
}

TEST_F(Tower, ZibbleIsTappedAlongHisBodyAndCanBeStoodUpOnEitherWall) {
  // The sign gives the direction from feet to head. In stage 5 a tap 10 units to the right of the
  // feet misses him and one 200 units to the left hits him; in stage 7 it is the other way round.
  for (const auto& [stage, towardsHead] : {std::pair{5, -1.0}, {7, 1.0}}) {
    for (const desktop::Device& device : desktop::devices) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << ", " << device.name);
      enterStage(stage, {.device = device});
      ASSERT_TRUE(scripted().reachFreePlay());
      const Vec2 feet = spriteShowing("hero/all_char_p_wait_1.png")->position() + gl_pBgScroll;
      player().tap(feet - design(10 * towardsHead, 0));
      EXPECT_FALSE(isHeroAc_ing);
      player().tap(feet + design(200 * towardsHead, 0));
      EXPECT_TRUE(isHeroAc_ing);

      ASSERT_TRUE(scripted().failEarthquake());
      EXPECT_TRUE(scripted().standHeroUp());
    }
  }
}

// The room is only 32 points wider than a phone's window.
TEST_F(Tower, OnAPhoneTheRoomSpringsBackToTheMiddleAndLetsTheRingOpen) {
  enterStage(5, {.device = desktop::phone});
  ASSERT_TRUE(scripted().reachFreePlay());
  const Vec2 centre = gl_WinSize.centre();
  for (const double way : {120, -120}) {
    player().swipe(centre, centre + Vec2{way, 0});
    player().wait(1.5);
    // Half of the 32 spare points is 16, so -16 is the middle. Looking at three frames running
    // shows that the room rests there and is not just passing through.
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_EQ(gl_pBgScroll.x, -16);
      player().waitFrames(1);
    }
  }
  scripted().tap(Stage5Layer::Bramble);
  EXPECT_TRUE(player().waitUntil([] { return gl_isInvenOpen; }, 2));
}

}  // namespace
}  // namespace support
