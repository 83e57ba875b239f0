/*
 * Plays the two steps of the shaft stage with one function each, registered under the same stage
 * number but different steps. The digging step carries Crawler to Digger and Digger to DigSpot;
 * the plants step wins Green and uses it on the spots.
 */
#include "stages/stage6_1_layer.h"
#include "stages/stage6_layer.h"
#include "support/walkthrough/walkthrough.h"

namespace support {
using namespace zibble;
namespace {

Move nextMoveInDigging(const StageLayer& /*stage*/) {
  using enum Stage6Layer::Object;
  // The mission is tested first, since at the bottom the animals no longer matter.
  if (gl_iMission == Stage6Layer::AtTheBottom) return Move::tap(GreenGiver);

  for (const int animal : {Crawler, Digger}) {
    if (stateOf(animal) == ObjState::Takeable) return Move::tap(animal);
  }
  if (holdsItem(Crawler)) return Move::useItem(Digger, Crawler);
  if (holdsItem(Digger)) return Move::useItem(DigSpot, Digger);
  return Move::wait();
}

Move nextMoveInPlants(const StageLayer& /*stage*/) {
  using enum Stage6_1Layer::Object;
  if (!isDone(GreenGiver)) return Move::useSkill(GreenGiver, Skill::Zibble);
  if (stateOf(Vin) == ObjState::WantsSwipe) return Move::swipe(Vin);

  for (const int spot : {LowLeftSpot, HighLeftSpot, LowRightSpot, HighRightSpot}) {
    if (stateOf(spot) == ObjState::WantsItem) return Move::useSkill(spot, Skill::Green);
  }
  // Holding the item is what ends the tapping, so a tap that came to nothing is repeated.
  if (isDone(Vin) && !holdsItem(BuriedThing)) return Move::tap(BuriedThing);
  return Move::wait();
}

const Walkthrough digging{shaftStage, ShaftStep::Digging, nextMoveInDigging};
const Walkthrough plants{shaftStage, ShaftStep::Plants, nextMoveInPlants};

}  // namespace
}  // namespace support
