// Moves the room in the window: with the finger, gliding on after a fling, springing back from
// the edges, and by itself towards a target. Both axes work alike.
#pragma once

#include <array>

#include "stages/skeleton/scenery.h"

namespace zibble {

class RoomScroll {
 public:
  RoomScroll(Node& layer, const ScrollPlan& plan, const Scenery& scenery);

  // Whether the finger has got far enough from its last step to make another.
  static bool isStep(Vec2 finger);
  // A finger takes hold of the room, drags it and lets it go. drag() says whether the room took a
  // step with the finger.
  void grab(Vec2 finger);
  bool drag(Vec2 finger);
  void release();
  // Ends any fling and spring-back.
  void stopGliding();

  // These start the automatic scroll: to an offset, to have a point of the room in the middle of
  // the window, or just far enough to have one well in view.
  static void scrollTo(Vec2 offset);
  void centreOn(Vec2 point) const;
  void bringIntoView(Vec2 point) const;
  // One step of it. True in the frame in which it arrives.
  bool bgScroll_Proc(bool twiceAsFast) const;

 private:
  struct Axis {
    Axis(RoomScroll& scroll, Node& layer, double Vec2::*coordinate);

    double Vec2::*of;
    Procedure sliding;
    Procedure springingBack;
  };

  // False once the room is at a limit.
  bool _moveRoomAngle(const Axis& axis, double distance) const;
  void _moveRoomSliding(Axis& axis) const;
  void _moveRoomInitPosition(Axis& axis) const;
  void dragTime() const;
  void placeRoom(const Axis& axis, double offset) const;
  void aimAt(Vec2 target) const;
  bool scrolls(const Axis& axis) const;

  const ScrollPlan& plan_;
  const Scenery& scenery_;
  std::array<Axis, 2> axes_;
  Procedure dragTimer_;
};

}  // namespace zibble
