/*
 * Keeps a map from stage and step to a function, filled by the Walkthrough constructors and read
 * by consult.
 */
#include "support/walkthrough/walkthrough.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace support {
using namespace zibble;
namespace {

auto& walkthroughs() {
  // Built on first use, so constructors of static objects in other files can register in any
  // order.
  static std::map<std::pair<int, ShaftStep>, Walkthrough::NextMove> byStep;
  return byStep;
}

}  // namespace

Walkthrough::Walkthrough(int stage, ShaftStep step, NextMove nextMove) {
  walkthroughs()[{stage, step}] = nextMove;
}

Move Walkthrough::consult(const StageLayer& stage) {
  // Other stages are registered with a default step, so the current step must not enter their key.
  const ShaftStep step = gl_iGame_Stage == shaftStage ? gl_iScene_Step : ShaftStep{};
  const auto found = walkthroughs().find({gl_iGame_Stage, step});
  if (found == walkthroughs().end()) throw std::runtime_error("the stage has no walkthrough");
  return found->second(stage);
}

}  // namespace support
