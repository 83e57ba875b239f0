/*
 * Turns mouse, keyboard and touch events into presses, moves and lifts of numbered fingers. Both
 * hold and move go through down_, which has the last point of every finger now held, so the
 * dispatcher hears of changes and not of repeats. Finger 0 is the mouse, 1 the second finger, and
 * touches count up from 2.
 */
#include "desktop/fingers.h"

namespace desktop {
namespace {

engine::Vec2 positionOf(const auto& mouseEvent) {
  return {static_cast<double>(mouseEvent.x), static_cast<double>(mouseEvent.y)};
}

}  // namespace

void Fingers::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      pointer_ = window_.pointAt(positionOf(event.motion));
      move(mouseFinger, pointer_);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.keysym.sym != SDLK_SPACE || event.key.repeat) break;
      spaceDown_ = event.type == SDL_KEYDOWN;
      updateSecondFinger();
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleTouch(event.tfinger); break;
    default: break;
  }
}

void Fingers::liftAll() {
  for (const auto& [finger, point] : down_) touches_.lift(finger, point);
  down_.clear();
  // A real finger still on the screen is ignored from here until it comes down anew.
  realFingers_.clear();
  rightButtonDown_ = spaceDown_ = false;
}

void Fingers::handleButton(const SDL_MouseButtonEvent& button) {
  pointer_ = window_.pointAt(positionOf(button));
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  if (button.button == SDL_BUTTON_LEFT) hold(mouseFinger, down, pointer_);
  if (button.button == SDL_BUTTON_RIGHT) rightButtonDown_ = down;
  // Either input holds the second finger, so releasing the button while the space bar is down
  // leaves it pressed.
  updateSecondFinger();
}

void Fingers::handleTouch(const SDL_TouchFingerEvent& touch) {
  const std::pair key(touch.touchId, touch.fingerId);
  if (touch.type == SDL_FINGERDOWN) realFingers_.try_emplace(key, ++lastFinger_);
  const auto known = realFingers_.find(key);
  if (known == realFingers_.end()) return;

  const engine::Vec2 point = window_.pointAt(window_.size().at({touch.x, touch.y}));
  // Moving first makes a lift happen at the touch's latest point, since hold lifts a finger from
  // where down_ has it. For a new touch, move finds nothing to do.
  move(known->second, point);
  hold(known->second, touch.type != SDL_FINGERUP, point);
  if (touch.type == SDL_FINGERUP) realFingers_.erase(known);
}

void Fingers::hold(int finger, bool down, engine::Vec2 point) {
  if (down) {
    if (down_.try_emplace(finger, point).second) touches_.press(finger, point);
  } else if (const auto lifted = down_.extract(finger)) {
    touches_.lift(finger, lifted.mapped());
  }
}

void Fingers::move(int finger, engine::Vec2 point) {
  const auto held = down_.find(finger);
  if (held == down_.end() || held->second == point) return;
  held->second = point;
  touches_.move(finger, point);
}

}  // namespace desktop
