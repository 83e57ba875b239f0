// The last step of stage 6, at the bottom of the shaft. The green giver's colour makes plants climb
// the walls. Those on the left only lead Zibble back through the tunnel, where Vin has to be shoved
// aside; those on the right lead to the portal, once he has dug up the buried thing as well.
#pragma once

#include "stages/shaft.h"

namespace zibble {

class Stage6_1Layer : public Shaft {
 public:
  enum Object {
    GreenGiver,
    Vin,
    LowLeftSpot,  // the four planting spots
    LowRightSpot,
    HighLeftSpot,
    HighRightSpot,
    BuriedThing,  // also the number of the item that it becomes
  };

  enum Mission {
    Opening = 0,
    Planting = 1,  // before the left climb, and again after it
    LeftClimb = 4,
    ComingOut = 5,
    InTheTunnel = 6,  // comes before ComingOut
    RightClimb = 7,
    Finished = 8,
  };

  static std::shared_ptr<Stage6_1Layer> create() { return std::make_shared<Stage6_1Layer>(); }
  Stage6_1Layer();

 private:
  void set_Mission() override;
  std::vector<SideAction> sideActions() const override;
  void ani_OpeningAc() override;
  void dropVin();
  void dropGiver();
  Action climbTo(double x);
  void playLeftClimb();
  void waitInTunnel();
  void playComingOut();
  void playRightClimb();

  void onTap(Vec2 point) override;
  void ani_MoveObj_Touch(int number) override;
  void ani_MoveObj(int number) override;
  void useSkill(int number, Skill skill) override;
  void afterSkill() override { gl_iInven_Select_Skill = Skill::None; }
  void set_ObjState(int number) override;
  void growPlant(int spot);

  // Where the opening laid Vin's centre, measured by the picture he had then. A shove moves it as
  // far as his place in the table, whatever frame he shows.
  Vec2 vinsBed_;
};

}  // namespace zibble
