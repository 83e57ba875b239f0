// A particle emitter as the catalogue states it, and its form as a property list. Lengths are
// pixels of the full set, y runs upward, and angles are degrees counter-clockwise from the right.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "standin/canvas.h"

namespace standin {

// Each particle draws its own value, up to `variance` either side of `mean`.
struct Spread {
  double mean = 0, variance = 0;
};

struct Emitter {
  static constexpr double endless = -1;

  // Particles that circle the emitter, in place of flying from it.
  struct Orbit {
    Spread fromRadius;
    double toRadius = 0;
    Spread degreesPerSecond;
  };

  std::string texture;
  int count = 0;        // a steady stream has this many alive; a short burst emits its share
  double duration = 0;  // seconds
  Spread life;
  Point area;  // how far from the emitter a particle may start
  Spread angle{90, 180};
  Spread speed;
  Point gravity;
  std::optional<Orbit> orbit;
  Spread fromSize, toSize;
  double tilt = 0;  // clockwise
  double spin = 0;  // the most that a particle turns, either way
  Color from, to;
  Color colorVariance{0, 0, 0, 0};
};

// `scale` multiplies every length. Throws std::runtime_error when the file cannot be written.
void writeEmitter(const std::filesystem::path& file, const Emitter& emitter, double scale);

}  // namespace standin
