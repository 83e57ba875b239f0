// Stage 3, the garden. Four beds each want a water of their own: the rain of two passing clouds, a
// drop from behind a bung, and the mixture that two buckets make of the rains. Every source gives
// again once its water has been used. When four flowers have grown, the sleeper clears the way
// down.
#pragma once

#include "stages/skeleton/stage_layer.h"

namespace zibble {

class Stage3Layer : public StageLayer {
 public:
  // An item has the number of its source: CloudA, CloudB, Drop or Mixture.
  enum Object {
    CloudA,
    CloudB,
    Bed1,
    Bed2,
    Bed3,
    Bed4,
    Bung,
    Drop,
    Basin,
    Bucket1,
    Bucket2,
    Sleeper,
    Worm,
    Mixture,  // has a state, but no sprite: it is taken from the basin
  };

  enum Mission {
    FallIn,
    Water,
    FirstFlower,
    SecondFlower,
    ThirdFlower,
    LastFlower,
    SleeperWakes,
    Leave,
    Finished,
  };

  static std::shared_ptr<Stage3Layer> create() { return std::make_shared<Stage3Layer>(); }
  Stage3Layer();

 private:
  void createBgItemAction() override;
  void createObjectAnimations();
  void set_RndCloud();
  void ani_Cloud(bool first);

  bool followsHero() const override;
  bool scrollsTwiceAsFast() const override;
  void bgShake(int number) override;

  void ani_OpeningAc() override;
  void set_Mission() override;
  void draw_help();
  void playWatering(int bed);
  void wakeSleeperOnceInView();
  void playLeave();

  void ani_MoveObj_Touch(int number) override;
  void ani_MoveObj(int number) override;
  void set_ObjState(int number) override;
  void useItem(int number, int item) override;
  void afterItem() override;
  bool check_SceneCompletion() const;
  void pour(int item);

  void fillBucket(int bucket, int item);
  Action filling(int item) const;
  void ani_WaterMixed();
  void set_WaterBucket();
  bool bucketsHold(int item) const { return bucketContent1 == item || bucketContent2 == item; }
  bool makesWantedMixture() const;
  static void freeBuckets();

  // The item that was poured in. The two never hold the same.
  int bucketContent1 = noItem;
  int bucketContent2 = noItem;
  int flowerCount = 0;
  Procedure sleeperWatch_{*this, [this] { wakeSleeperOnceInView(); }};
};

}  // namespace zibble
