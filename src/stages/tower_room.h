// The tower room, in which stages 5 and 7 both play: its backdrops, the loops of its scenery and
// its three toys. Each stage adds its own puzzle, and says in a TowerLayout under which keys it
// keeps the room's things and where it has them a little differently.
#pragma once

#include "stages/skeleton/stage_layer.h"

namespace zibble {

// The tufts on the floor, which have this key in both stages.
inline constexpr int towerGrassKey = 16;
// The z of the room's picture and of what grows or hangs on it.
inline constexpr int towerWallZ = 4;

struct TowerLayout {
  int firstWallPlantKey;  // eight keys: the bush, the frog, the drip and five ferns
  int dropsKey;           // what the watering can sprinkles
  int firstLoopKey;       // ten keys: the scenery's animations, then the owl's and the frog's
  int sprinklingKey;
  int firstToy;  // the object number of the owl; the pond and the can follow

  double frontGrassX;
  double strayFireflyX;
  int grassZ;
  int lowFernsZ;
  double frogLeap;  // how far to the right
  int dropsZ = towerWallZ;
  int toysTableZ = objectZ;  // where the toys go back to in the tables
};

class TowerRoom : public StageLayer {
 protected:
  // `puzzle` is the stage's plan without the room.
  TowerRoom(const TowerLayout& layout, StagePlan puzzle);

  void createBgItemAction() override;
  // Plays with the object, if it is a toy.
  void ani_MoveObj_Touch(int number) override;

  // The hero crouches and somersaults to another side of the room, where he lands in a puff of
  // dust and stands at `angle`.
  Action leapTo(Vec2 landing, double angle);
  // He walks up to a doorway, and away through it.
  Action leaveBy(Vec2 threshold, Vec2 beyond);

 private:
  const TowerLayout layout_;
};

}  // namespace zibble
