// Stage 2, the field. The player finds a cloud at its far end, Zibble walks up, and something huge
// brings the first earthquake. Four sideways swipes untie the cloud, and he rides off on it.
#pragma once

#include "stages/skeleton/stage_layer.h"

namespace zibble {

class Stage2Layer : public StageLayer {
 public:
  enum Object { CloudSeat, Tether1, Tether2, Tether3, Tether4, Plant1, Plant2 };

  enum Mission { FindCloud, WalkIn, Upheaval, Untie, Ride, Finished };

  static std::shared_ptr<Stage2Layer> create() { return std::make_shared<Stage2Layer>(); }
  Stage2Layer();

 private:
  void createBgItemAction() override;

  void vMainProc() override;
  void check_FindCloud();
  void onScrollArrived() override;
  bool followsHero() const override;

  void set_Mission() override;
  std::vector<SideAction> sideActions() const override;
  void playWalkIn();
  void set_vHeroChangeChild();
  void playUpheaval();
  void set_Opening();
  void clearUpheaval();
  void playRide();

  void onHeroStoodUp() override;
  void onTap(Vec2 point) override;
  void ani_MoveObj_Touch(int number) override;
  void ani_MoveObj(int number) override;
  void set_ObjState(int number) override;
  bool check_SceneCompletion() const;
};

}  // namespace zibble
