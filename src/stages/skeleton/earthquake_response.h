// The hero's side of an earthquake, which the stage host starts and shakes. He braces himself, and
// if two fingers are down when the pose ends, the quake is held. Otherwise he falls, and lies until
// he has been tapped three times.
#pragma once

#include <functional>

#include "stages/skeleton/hero.h"

namespace zibble {

class EarthquakeResponse {
 public:
  EarthquakeResponse(Hero& hero, std::function<void()> onStoodUp)
      : hero_(hero), onStoodUp_(std::move(onStoodUp)) {}

  // Fingers are counted, up to two; it does not matter which is which.
  static void countFingersDown(TouchSet touches);
  static void countFingersUp(TouchSet touches);

  void earthquake_heroAc();
  void standUp_heroAc();
  // An event needs the hero: he stops bracing, falling or lying.
  void breakOff();

 private:
  void check_earthquake();
  void faild_earthquake_heroAc();
  static void set_wakeUpMode();

  Hero& hero_;
  std::function<void()> onStoodUp_;
};

}  // namespace zibble
