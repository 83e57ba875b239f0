/*
 * Goes down the objects of stage 5 in order and answers with the first that still needs something,
 * so each skill's giver is dealt with before the obstacle that the skill is used on.
 */
#include "stages/stage5_layer.h"
#include "support/walkthrough/walkthrough.h"

namespace support {
using namespace zibble;
namespace {

Move nextMove(const StageLayer& /*stage*/) {
  using enum Stage5Layer::Object;
  if (!isDone(GreenGiver)) return Move::tap(GreenGiver);
  if (!isDone(Ice)) return Move::useSkill(Ice, Skill::Red);
  if (stateOf(OrangeGiver) == ObjState::WantsItem)
    return Move::useSkill(OrangeGiver, Skill::Zibble);
  // OrangeGiver is between wanting and done here; Orange is not used until it is done.
  if (!isDone(OrangeGiver)) return Move::wait();
  if (!isDone(Lantern)) return Move::useSkill(Lantern, Skill::Orange);
  if (!isDone(Boulder)) return Move::swipe(Boulder);
  if (stateOf(DoorKey) == ObjState::Takeable) return Move::tap(DoorKey);
  if (holdsItem(DoorKey)) return Move::useItem(Keyhole, DoorKey);
  return Move::useSkill(Bramble, Skill::Red);
}

const Walkthrough walkthrough{5, nextMove};

}  // namespace
}  // namespace support
