// The first step of stage 6, which begins on top of the shaft. A crawler lures the digger out of
// its hill, and the digger burrows a tunnel to the bottom. Zibble drops through it, and down there
// a tap on the green giver wakes Vin.
#pragma once

#include "stages/shaft.h"

namespace zibble {

class Stage6Layer : public Shaft {
 public:
  enum Object {
    GreenGiver,
    Vin,
    Crawler,  // these two are also the numbers of the items that they become
    Digger,
    DigSpot,
  };

  enum Mission { Opening, OnTop, Falling, AtTheBottom, Release, Finished };

  static std::shared_ptr<Stage6Layer> create() { return std::make_shared<Stage6Layer>(); }
  Stage6Layer();

 private:
  void createBgItemAction() override;

  void set_Mission() override;
  std::vector<SideAction> sideActions() const override;
  bool followsHero() const override;
  void ani_OpeningAc() override;
  void playFall();
  void playRelease();

  void ani_MoveObj_Touch(int number) override;
  void useItem(int number, int item) override;
  // Colours are of no use here, and not even worth a shrug.
  void check_SelectSkill(Skill /*skill*/) override {}
  void set_ObjState(int number) override;
  void lureDigger();
  void dig();
  Action sandBurstAt(const Sprite& place);
  void move_Bg();
};

}  // namespace zibble
