// Tells which lifts are taps when several fingers are on the glass. A lift is no tap if its own
// finger dragged the room, or if it went down while a finger that had dragged the room was still
// down: a second finger that joins a drag makes no tap, whichever lifts first, but a thumb that
// rests on the screen leaves the taps of the other fingers alone.
#pragma once

#include <vector>

#include "engine/layer.h"
#include "shell/codes.h"

namespace zibble {

class DragFingers {
 public:
  void press(TouchSet touches);
  void dragged(int finger);
  // Whether the lift of this finger ends a drag, and so is no tap.
  bool endsDrag(int finger) const;
  // Of fingers that lift in one frame, the first whose lift is a tap, or else the first.
  const Touch& tapAmong(TouchSet touches) const;
  void lift(TouchSet touches);

 private:
  struct Finger {
    int id;
    bool dragged;  // or it only joined a drag
  };

  // Only the fingers down that dragged or joined a drag.
  std::vector<Finger> fingers_;
};

}  // namespace zibble
