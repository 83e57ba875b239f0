// The arrow that shows which way the selected object wants to be swiped, and the test of the swipe.
#pragma once

#include "stages/skeleton/scenery.h"

namespace zibble {

class CommandArrow {
 public:
  CommandArrow(const ArrowPlan& plan, ImageDictionary& images, Scenery& scenery)
      : plan_(plan), images_(images), scenery_(scenery) {}

  void create() const;

  void draw_CommandUI();
  // Sets gl_isCmdSuccess if the finger has got far enough the right way. One such point is enough.
  void check_CommandUI(Vec2 pointInRoom) const;
  // A finger that lifts on the object just after the arrow has opened does not close it.
  bool staysOpenAfterLift(Vec2 pointInRoom) const;
  void init_CommandUI();

 private:
  void set_CommandTime() { commandTimeOver = true; }
  ArrowRow selectedRow() const;
  Sprite& selectedArrow() const;
  Vec2 selectedCentre() const { return scenery_.centreOf(scenery_.keyOf(gl_iSelect_Obj)); }

  const ArrowPlan& plan_;
  ImageDictionary& images_;
  Scenery& scenery_;
  bool commandTimeOver = true;
};

}  // namespace zibble
