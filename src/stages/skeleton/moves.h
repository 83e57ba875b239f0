// Little movements that things in several stages make.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

// Shrinks and fades away.
inline Action vanish() { return together(scaleTo(0.3, 0), fadeOut(0.3)); }

// Jiggles sideways, 0.2 s a time.
inline Action wiggle(int times = 2) { return repeat(times, thereAndBack(moveBy(0.1, {3, 0}))); }

// Tips over by an angle and back, twice.
inline Action wobble(double angle) { return repeat(2, thereAndBack(rotateBy(0.1, angle))); }

// The blink of an eye, as steps that take a moment.
inline constexpr double moment = 0.001;
inline Action appear() { return fadeIn(moment); }
inline Action disappear() { return fadeOut(moment); }

// The lights of a far sky go out and come back, each to a beat of its own.
inline Action twinkle(int light) {
  constexpr struct {
    double before, out, in, after;
  } beats[] = {{0, 0.7, 0.2, 0.2},
               {0.1, 0.7, 0.2, 0.7},
               {0, 1.2, 0.7, 0.7},
               {0, 0.6, 0.8, 0.5},
               {0, 1.0, 0.8, 0.3}};
  const auto [before, out, in, after] = beats[light];
  return forever(sequence(delay(before), fadeOut(out), fadeIn(in), delay(after)));
}

}  // namespace zibble
