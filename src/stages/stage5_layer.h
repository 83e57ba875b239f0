// Stage 5, in the tower room, where Zibble stands on the right wall. A flower runs off with the
// green giver, and a boulder shuts the door behind it. Red thaws the orange giver; orange shakes a
// key from the lantern; and once the door is open and the bramble burnt, Zibble can follow.
#pragma once

#include "stages/tower_room.h"

namespace zibble {

class Stage5Layer : public TowerRoom {
 public:
  enum Object {
    GreenGiver,  // a tap on him wakes the flower
    Ice,         // holds the orange giver
    OrangeGiver,
    Doorway,
    Bramble,
    Boulder,
    Lantern,
    DoorKey,  // also the number of the item that it becomes
    Keyhole,
    Owl,
    Pond,
    Can,
  };

  enum Mission { Opening, Arrived, Kidnap, ShutIn, Leaving, Finished };

  static std::shared_ptr<Stage5Layer> create() { return std::make_shared<Stage5Layer>(); }
  Stage5Layer();

 private:
  void createBgItemAction() override;

  void set_Mission() override;
  bool check_SceneCompletion() const;
  std::vector<SideAction> sideActions() const override;
  bool followsHero() const override { return gl_iMission == Leaving; }
  void ani_OpeningAc() override;
  void playKidnap();
  void beginPuzzle();
  void playExit();

  void ani_MoveObj_Touch(int number) override;
  void ani_MoveObj(int number) override;
  void useItem(int number, int item) override;
  void useSkill(int number, Skill skill) override;
  void afterItem() override;
  void afterSkill() override { afterItem(); }
  void set_ObjState(int number) override;
  void meltIce();
  void burnBramble();
  void lightLantern();
  void onSkillWon() override;
  void onGiverGone() override;
};

}  // namespace zibble
