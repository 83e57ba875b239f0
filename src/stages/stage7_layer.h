// Stage 7, the tower room again, where Zibble climbs the left wall. The sun stone that he has
// brought lets green grow the sunflower, which opens a door in the ceiling; four blocks mend the
// way there. When he has gone through, the staff roll follows.
#pragma once

#include "stages/tower_room.h"

namespace zibble {

class Stage7Layer : public TowerRoom {
 public:
  enum Object {
    Doorway,
    Socket,
    Sunflower,
    LeftSlider,  // the four blocks of the bridge
    LeftRiser,
    RightSlider,
    RightRiser,
    Owl,
    Pond,
    Can,
  };
  static constexpr int sunStone = 1;  // the item

  enum Mission { Opening, OnTheWall, Leaving, Finished };

  static std::shared_ptr<Stage7Layer> create() { return std::make_shared<Stage7Layer>(); }
  Stage7Layer();

 private:
  void set_Mission() override;
  bool isBridgeComplete() const;
  bool check_SceneCompletion() const;
  void reportFinished() override { gl_iMove_Scene = SceneRequest::Ending; }
  void ani_OpeningAc() override;
  void playExit();
  void prepareDust(Vec2 position, double angle);

  void ani_MoveObj(int number) override;
  void useItem(int number, int item) override;
  void useSkill(int number, Skill skill) override;
  void set_ObjState(int number) override;
};

}  // namespace zibble
