/*
 * Fills Socket, then uses Green on Sunflower, then swipes the blocks, each until it is done.
 */
#include "stages/stage7_layer.h"
#include "support/walkthrough/walkthrough.h"

namespace support {
using namespace zibble;
namespace {

Move nextMove(const StageLayer& /*stage*/) {
  using enum Stage7Layer::Object;
  if (!isDone(Socket)) return Move::useItem(Socket, Stage7Layer::sunStone);
  if (!isDone(Sunflower)) return Move::useSkill(Sunflower, Skill::Green);
  // The order of this list is the order of the swipes: left side first, and on each side the
  // slider before the riser.
  for (const int block : {LeftSlider, LeftRiser, RightSlider, RightRiser}) {
    if (!isDone(block)) return Move::swipe(block);
  }
  return Move::wait();
}

const Walkthrough walkthrough{7, nextMove};

}  // namespace
}  // namespace support
