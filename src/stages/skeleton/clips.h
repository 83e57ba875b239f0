// The hero's frame animations: one table for the whole game.
#pragma once

#include "shell/image_dictionary.h"

namespace zibble {

enum class Clip {
  // The reactions of every stage, by their distance from the stage's heroWaitKey.
  Wait = 0,
  Touch1,
  Touch2,
  Touch2End,
  Touch3,
  Touch4,
  Touch5,
  Touch6,
  SurpriseDown,
  SurpriseSide,
  Wow,
  Cheer,
  BigWow1,
  BigWow2,
  Eat,
  Nothing = 16,

  // An earthquake, in key order from the stage's earthquakeKey.
  Brace,
  Trip,
  Shiver,
  Loll,
  StandUp,

  // The rest have a key only in the stages that list them.
  Skill1,
  Skill2,
  WalkFront,
  WalkSide,
  WalkAway,
  Glance,
  SurpriseBack,
  Beckon1,
  Beckon2,
  GetOut1,
  GetOut2,
  Crouch,
  FallDown2,
  FallDown3,
  FallDown4,
  FallDown5,
  FallDown6,
  CloudRide1,
  CloudRide2,
  CloudRide3,
  CloudRide4,
  Shake,
  Pity,
  FlyFall,
  Glide,
  Fly,
  Drop,
  Roll,
  IntoHole,
  OutOfHole,
  Climb,
};

Sheet sheetOf(Clip clip);

}  // namespace zibble
