/*
 * Walks the objects of stage 4 in the order in which they are dealt with: swipes first, then
 * winning the Red skill, then what Red opens up, and last the items that are carried to Pool and
 * Door.
 */
#include "stages/stage4_layer.h"
#include "support/walkthrough/walkthrough.h"

namespace support {
using namespace zibble;
namespace {

// The ice block and the boulder are not needed, but the hand leads there.
Move nextMove(const StageLayer& stage) {
  using enum Stage4Layer::Object;
  for (const int object : {FrontStone, BackStone, Boulder}) {
    if (stateOf(object) == ObjState::WantsSwipe) return Move::swipe(object);
  }
  if (stateOf(RedGiver) == ObjState::WantsItem) return Move::useSkill(RedGiver, Skill::Zibble);
  // The moves below wait for both: the skill in the inventory and RedGiver's animation at an end.
  if (!holdsSkill(Skill::Red) || stage.isPlaying(RedGiver)) return Move::wait();

  if (!isDone(IceBlock)) return Move::useSkill(IceBlock, Skill::Red);
  if (!isDone(Stalactite)) return Move::swipe(Stalactite);
  for (const int object : {Clam, Pearl}) {
    if (stateOf(object) == ObjState::Takeable) return Move::tap(object);
  }
  if (!isDone(Icicle)) return Move::useSkill(Icicle, Skill::Red);
  // A held Clam that Pool does not want yet is no dead end, as Pearl is tried next.
  if (holdsItem(Clam) && stateOf(Pool) == ObjState::WantsItem) return Move::useItem(Pool, Clam);
  if (holdsItem(Pearl)) return Move::useItem(Door, Pearl);
  return Move::wait();
}

const Walkthrough walkthrough{4, nextMove};

}  // namespace
}  // namespace support
