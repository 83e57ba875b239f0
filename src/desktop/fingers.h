// Turns SDL's input into the game's fingers. A touch screen gives real ones. With a mouse the left
// button is a finger, and the right button or the space bar holds a second one down where the
// pointer was.
#pragma once

#include <map>

#include "desktop/window.h"
#include "engine/touch_dispatcher.h"

namespace desktop {

class Fingers {
 public:
  Fingers(const Window& window, engine::TouchDispatcher& touches)
      : window_(window), touches_(touches) {}

  void handle(const SDL_Event& event);
  void liftAll();

 private:
  void handleButton(const SDL_MouseButtonEvent& button);
  void handleTouch(const SDL_TouchFingerEvent& touch);
  void updateSecondFinger() { hold(secondFinger, rightButtonDown_ || spaceDown_, pointer_); }
  // Puts a finger down at `point`, or lifts it from where it is.
  void hold(int finger, bool down, engine::Vec2 point);
  void move(int finger, engine::Vec2 point);

  static constexpr int mouseFinger = 0;
  static constexpr int secondFinger = 1;

  const Window& window_;
  engine::TouchDispatcher& touches_;
  std::map<int, engine::Vec2> down_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> realFingers_;
  int lastFinger_ = secondFinger;
  engine::Vec2 pointer_;
  bool rightButtonDown_ = false;
  bool spaceDown_ = false;
};

}  // namespace desktop
