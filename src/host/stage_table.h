// What the stage host has to know about each stage, and about each step of the shaft.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "shell/toolkit.h"

namespace zibble {

struct StageRow {
  int stage;
  ShaftStep step = ShaftStep::Digging;  // only tells the shaft's rows apart
  std::function<std::shared_ptr<Layer>()> create;
  Size room;  // in design units
  const char* music;
  int colours = 1;  // how many the hero starts with
  bool hasPauseMenu = true;
  // No countdown runs: the stage sets it to zero when it wants an earthquake.
  bool asksForQuakes = false;
  // The stage's own missions in which an earthquake may start.
  std::vector<int> quakeMissions;

  bool quakesIn(int mission) const { return std::ranges::count(quakeMissions, mission) > 0; }
};

// The row of the stage and step being played. A number that is no stage's gives the first.
const StageRow& currentStage();

}  // namespace zibble
