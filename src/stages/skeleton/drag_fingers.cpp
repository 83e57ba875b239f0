/*
 * Keeps the fingers whose lift is no tap in fingers_, by id. A drag puts its finger there, a press
 * adds newcomers while a finger that dragged is still listed, and lift takes them out, so endsDrag
 * and tapAmong must be asked before lift.
 */
#include "stages/skeleton/drag_fingers.h"

#include <algorithm>

namespace zibble {

void DragFingers::press(TouchSet touches) {
  // A finger that goes down again unheard of in between starts afresh.
  lift(touches);
  // Joined fingers do not count here: once the dragging finger is up, a new press can tap though a
  // joiner stays down.
  if (!std::ranges::any_of(fingers_, &Finger::dragged)) return;
  for (const Touch& touch : touches) fingers_.push_back({touch.finger, false});
}

void DragFingers::dragged(int finger) {
  const auto known = std::ranges::find(fingers_, finger, &Finger::id);
  if (known == fingers_.end()) {
    fingers_.push_back({finger, true});
  } else {
    known->dragged = true;
  }
}

bool DragFingers::endsDrag(int finger) const {
  return std::ranges::find(fingers_, finger, &Finger::id) != fingers_.end();
}

const Touch& DragFingers::tapAmong(TouchSet touches) const {
  const auto tap =
      std::ranges::find_if(touches, [this](const Touch& touch) { return !endsDrag(touch.finger); });
  return tap != touches.end() ? *tap : touches.front();
}

void DragFingers::lift(TouchSet touches) {
  std::erase_if(fingers_, [touches](const Finger& finger) {
    return std::ranges::find(touches, finger.id, &Touch::finger) != touches.end();
  });
}

}  // namespace zibble
