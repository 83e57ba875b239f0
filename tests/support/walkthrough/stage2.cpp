/*
 * Drags the room while the mission is FindCloud, then swipes the first tether that is not done,
 * and taps CloudSeat once all four are.
 */
#include "stages/stage2_layer.h"
#include "support/walkthrough/walkthrough.h"

namespace support {
using namespace zibble;
namespace {

Move nextMove(const StageLayer& /*stage*/) {
  using enum Stage2Layer::Object;
  // Keeps the present y, so the drag goes only sideways.
  if (gl_iMission == Stage2Layer::FindCloud) return Move::dragTo({0, gl_pBgScroll.y});

  for (const int tether : {Tether1, Tether2, Tether3, Tether4}) {
    if (!isDone(tether)) return Move::swipe(tether);
  }
  return Move::tap(CloudSeat);
}

const Walkthrough walkthrough{2, nextMove};

}  // namespace
}  // namespace support
