/*
 * Picks the next move by testing the mission and then the object states in a fixed order; the
 * first test that holds decides, and the wait at the end covers every state in between.
 */
#include "stages/stage1_layer.h"
#include "support/walkthrough/walkthrough.h"

namespace support {
using namespace zibble;
namespace {

Move nextMove(const StageLayer& /*stage*/) {
  using enum Stage1Layer::Object;
  if (gl_iMission == Stage1Layer::Lying) return Move::tapHero();
  if (gl_iMission == Stage1Layer::LowerFloor) return Move::tap(Pile);

  if (stateOf(Lid) == ObjState::WantsSwipe) return Move::swipe(Lid);
  if (stateOf(HiddenPart) == ObjState::Tappable) return Move::tap(HiddenPart);
  // Comes before the LoosePart swipe, so a HiddenPart in hand is placed first.
  if (holdsItem(HiddenPart)) return Move::useItem(UpperSocket, HiddenPart);
  if (stateOf(LoosePart) == ObjState::WantsSwipe) return Move::swipe(LoosePart);
  if (holdsItem(LoosePart)) return Move::useItem(LowerSocket, LoosePart);
  if (stateOf(Cushion) == ObjState::WantsSwipe) return Move::swipe(Cushion);
  return Move::wait();
}

const Walkthrough walkthrough{1, nextMove};

}  // namespace
}  // namespace support
