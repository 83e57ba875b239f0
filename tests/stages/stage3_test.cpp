/*
 * Checks the third stage, where waters are fetched, used on four flower beds or poured together in
 * two buckets. The helpers build on one another: bring() fetches a water that is not yet held and
 * uses it on a target, mix() brings one water to each bucket, and fetch() makes the Mixture by
 * calling mix(). That recursion ends at the clouds, which are simply tapped. Watering the last bed
 * leads into the finale, and the later tests act in the few seconds between the two.
 */
#include "stages/stage3_layer.h"
#include "stages/stage_test.h"

namespace zibble {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Stage3Layer::Object;
using enum Stage3Layer::Mission;

class Stage3 : public StageTest {
 protected:
  void SetUp() override { playTo(3, Water); }

  void fetch(int water) {
    if (water == Drop) {
      // The bung is pulled once; when the drop is fetched again after being used, this step is
      // skipped.
      if (!isDone(Bung)) scripted().swipe(Bung);
      player().wait(1);
      scripted().tap(Drop);  // it falls
    } else if (water == Mixture) {
      // The order counts: CloudB in the first bucket and CloudA in the second give the Mixture,
      // while the reverse drains away, as NoWaterIsGivenTwice checks.
      mix(CloudB, CloudA);
      player().wait(1);
    }
    // The Mixture is picked up from the basin, though it is held under its own number. For Drop
    // this is the second tap, after the one that made it fall.
    scripted().tap(water == Mixture ? Basin : water);
    ASSERT_TRUE(player().waitUntil([=] { return holdsItem(water); }, 1));
  }

  // A water that is already held is used as it is, so one that was refused can be tried elsewhere
  // without another fetch.
  void bring(int water, int to) {
    if (!holdsItem(water)) fetch(water);
    ASSERT_TRUE(scripted().useItem(to, water));
  }

  void mix(int first, int second) {
    bring(first, Bucket1);
    bring(second, Bucket2);
  }

  // Expects the mixture to appear in the basin within a second and all three vessels to be
  // invisible two seconds later. The buckets must then want water again, so that the player can
  // retry, while the basin is inactive.
  void expectDrains(const char* mixture) {
    EXPECT_TRUE(player().waitUntil([=] { return isSeen(Basin, mixture); }, 1));
    player().wait(2);
    for (const int vessel : {Basin, Bucket1, Bucket2}) {
      EXPECT_EQ(stage().object(vessel).opacity(), 0);
      EXPECT_EQ(stateOf(vessel), vessel == Basin ? ObjState::Inactive : ObjState::WantsItem);
    }
  }

  // Leaves the first bed dry.
  void waterThreeBeds() {
    // CloudA is left over, since its water is the one that Bed1 takes.
    bring(Mixture, Bed4);
    bring(Drop, Bed3);
    bring(CloudB, Bed2);
  }

  // The right picture alone is not enough: it must be fully opaque and its animation must have
  // moved on from the first frame.
  static bool isSeen(int object, const char* picture) {
    const Sprite& sprite = stage().object(object);
    return sprite.texture().path() == picture && sprite.opacity() == opaque && hasPlayed(sprite);
  }
  static bool hasPlayed(const Sprite& sprite) {
    // The first frame is cut from the corner at 0, 0, so a cut with x or y above 0 means a later
    // frame. An animation that had returned to its first frame would count as not played.
    return sprite.frame().cut.x > 0 || sprite.frame().cut.y > 0;
  }
  static const Sprite& crossingCloud() {
    // Falls back to CloudB when CloudA has no actions, without checking that CloudB is moving.
    return stage().object(stage().object(CloudA).hasActions() ? CloudA : CloudB);
  }
  static std::vector<int> held() { return {itemsHeld().begin(), itemsHeld().end()}; }
};

TEST_F(Stage3, TheFlowersGrowInTheirOwnOrderWhicheverBedIsWatered) {
  constexpr struct {
    int water, bed;
    const char* flower;
  } steps[] = {{Mixture, Bed4, "bg/s3/s3_bg_item_5.png"},
               {Drop, Bed3, "bg/s3/s3_bg_item_3.png"},
               {CloudA, Bed1, "bg/s3/s3_bg_item_2.png"},
               {CloudB, Bed2, "bg/s3/s3_bg_item_1.png"}};
  for (const auto& [water, bed, flower] : steps) {
    bring(water, bed);
    EXPECT_FALSE(hasPlayed(stage().object(bed)));
    EXPECT_FALSE(hasPlayed(*spriteShowing(flower)));
    // The first three waterings hold the player up. The fourth, here Bed2, hands control back at
    // once while the flower still grows.
    EXPECT_EQ(isFreePlay(), bed == Bed2);
    player().wait(2);
    EXPECT_TRUE(hasPlayed(stage().object(bed)));
    EXPECT_TRUE(hasPlayed(*spriteShowing(flower)));
  }
  EXPECT_TRUE(scripted().finishStage());
}

TEST_F(Stage3, WaterInTheWrongPlaceIsKept) {
  // Three uses but two misses: the second bucket takes the water, so the next bring() fetches it
  // afresh. The first bucket and then the bed refuse that one, which leaves a single CloudA in
  // hand.
  bring(CloudA, Bucket2);
  bring(CloudA, Bucket1);
  bring(CloudA, Bed2);
  EXPECT_EQ(timesPlayed(Sound::Miss), 2);
  EXPECT_THAT(held(), ElementsAre(CloudA));
  EXPECT_EQ(stateOf(Bucket1), ObjState::WantsItem);
  EXPECT_TRUE(scripted().finishStage());
}

TEST_F(Stage3, AUselessMixtureDrainsAndItsSourcesGiveAgain) {
  mix(Drop, CloudA);
  expectDrains("bg/s3/s3_obj_9_1.png");
  mix(CloudB, Drop);
  expectDrains("bg/s3/s3_obj_9_2.png");
  EXPECT_THAT(held(), IsEmpty());
  EXPECT_TRUE(scripted().finishStage());
}

TEST_F(Stage3, NoWaterIsGivenTwice) {
  // The Mixture comes first because making it uses up water from both clouds, which are then
  // fetched again for themselves.
  for (const int water : {Mixture, CloudA, CloudB, Drop}) fetch(water);
  ASSERT_TRUE(scripted().tap(CloudA));
  bring(Mixture, Bucket1);
  EXPECT_THAT(held(), ElementsAre(Mixture, CloudA, CloudB, Drop));

  mix(CloudA, CloudB);
  expectDrains("bg/s3/s3_obj_9.png");
  bring(Mixture, Bed4);
  // The first mix spent both cloud waters, so these are newly fetched; the Drop has not been used
  // and is all that remains.
  mix(CloudA, CloudB);
  expectDrains("bg/s3/s3_obj_9.png");
  EXPECT_THAT(held(), ElementsAre(Drop));
}

// Neither is an event of the hero's.
TEST_F(Stage3, TheSpeedButtonLeavesAWateringAndThePanToTheFinaleAtTheirPace) {
  const auto holdSpeedButton = [this] {
    player().press(centreOnScreen(*spriteShowing(button::speed)));
  };
  bring(Mixture, Bed4);
  holdSpeedButton();
  EXPECT_FALSE(player().waitUntil(isFreePlay, 2));  // over two seconds are left of it
  player().lift();

  bring(Drop, Bed3);
  bring(CloudB, Bed2);
  bring(CloudA, Bed1);
  ASSERT_TRUE(player().waitUntil([] { return gl_iMission == SleeperWakes; }, 5));
  holdSpeedButton();
  double longestStep = 0;
  for (Vec2 last = gl_pBgScroll; gl_isBgMove; last = gl_pBgScroll) {
    // The largest step on either axis within one frame is kept. A hurried pan would exceed the
    // normal 8, and a pan that never ran would leave 0, so the exact comparison catches both.
    player().waitFrames(1);
    const Vec2 step = gl_pBgScroll - last;
    longestStep = std::max({longestStep, std::abs(step.x), std::abs(step.y)});
  }
  EXPECT_EQ(longestStep, ZQConvertPoint(8));
}

TEST_F(Stage3, AnItemUsedWhileTheLastFlowerGrowsSkipsNothing) {
  waterThreeBeds();
  fetch(CloudA);
  fetch(CloudB);
  ASSERT_TRUE(scripted().dragTo({-320, 0}));  // both the bed and a bucket are in view
  bring(CloudA, Bed1);
  player().tap(onScreen(Bucket1));
  ASSERT_TRUE(scripted().chooseItem(CloudB));
  // Waits for the water to leave the inventory, so that the mission check shows the bucket was
  // served before the finale began.
  ASSERT_TRUE(player().waitUntil([] { return !holdsItem(CloudB); }, 1));
  EXPECT_EQ(gl_iMission, Water);

  EXPECT_TRUE(scripted().finishStage());
  EXPECT_EQ(timesPlayed(Sound::Solve), 1);
}

// The finale takes over while the ring shows the choice, and the bucket still gets the water.
TEST_F(Stage3, ABucketChosenJustBeforeTheFinaleIsFilled) {
  waterThreeBeds();
  fetch(CloudA);
  fetch(CloudB);
  ASSERT_TRUE(scripted().dragTo({-320, 0}));  // both the bed and a bucket are in view
  bring(CloudA, Bed1);
  // The last flower has opened 2.3 s later, and a choice takes 0.6 s to come back.
  const long watered = host().frames();
  ASSERT_TRUE(scripted().tap(Bucket1));
  player().wait(0.5);
  player().tap(*spriteShowing(button::items));
  // Counted from the watering, so the time spent on opening the ring does not matter. A choice
  // made at 2.0 s comes back at about 2.6 s, and the flower is open at 2.3 s, so the finale starts
  // in between.
  player().waitUntil([&] { return host().frames() - watered > framesIn(2.0); });
  player().tap(*spriteShowing("ui/item/s3_inven_item_2.png"));
  ASSERT_EQ(gl_iInven_Select_Item, CloudB);

  bool answered = false;  // the ring has handed the choice back
  ASSERT_TRUE(player().waitUntil(
      [&] {
        // Remembers free play from earlier frames too, as the mode may have changed again by the
        // time the finale begins.
        answered = answered || gl_iBgScroll_Mode == Mode::FreePlay;
        return gl_iMission == SleeperWakes;
      },
      0.5));
  ASSERT_FALSE(answered);
  player().waitFrames(1);
  EXPECT_EQ(spriteShowing("ui/ui_back.png"), nullptr);
  EXPECT_THAT(held(), IsEmpty());
  EXPECT_EQ(stateOf(Bucket1), ObjState::Inactive);
  EXPECT_TRUE(player().waitUntil([] { return isSeen(Bucket1, "bg/s3/s3_obj_11.png"); }, 1));
  EXPECT_TRUE(scripted().finishStage());
}

TEST_F(Stage3, ACloudTappedJustBeforeTheFinaleDoesNotCancelIt) {
  waterThreeBeds();
  fetch(CloudA);
  ASSERT_TRUE(scripted().tap(Bed1));
  // Chosen at this point of a crossing, the next cloud is in view when the flower has grown.
  ASSERT_TRUE(player().waitUntil([] { return std::abs(crossingCloud().position().x - 200) < 20; }));
  ASSERT_TRUE(scripted().chooseItem(CloudA));
  player().wait(2.8);
  player().tap(crossingCloud());
  // The water of the first cloud went to the bed, so a count of one means that the tapped cloud
  // gave its own.
  ASSERT_TRUE(player().waitUntil([] { return gl_iInvenItem_Cnt == 1; }, 1));
  ASSERT_TRUE(spriteShowing("bg/s3/s3_obj_12_1.png"));
  EXPECT_TRUE(player().waitUntil([] { return gl_iMission == Leave; }, 2.3));
}

}  // namespace
}  // namespace zibble
