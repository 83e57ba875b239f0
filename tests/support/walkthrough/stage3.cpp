#include "stages/stage3_layer.h"
#include "support/walkthrough/walkthrough.h"

namespace support {
using namespace zibble;
namespace {

using enum Stage3Layer::Object;

// Gets a source's water, or pours it if it is held.
Move bring(int water, int to) {
  if (holdsItem(water)) return Move::useItem(to, water);
  if (water == Drop && !isDone(Bung)) return Move::swipe(Bung);
  return Move::tap(water);
}

// The rain that a bucket shows, or noItem.
int rainIn(const Sprite& bucket) {
  if (bucket.texture().path() == "bg/s3/s3_obj_10.png") return CloudA;
  return bucket.texture().path() == "bg/s3/s3_obj_11.png" ? CloudB : noItem;
}

Move mix(const StageLayer& stage) {
  if (stateOf(Basin) == ObjState::Takeable) return Move::tap(Basin);
  const bool firstIsFree = stateOf(Bucket1) == ObjState::WantsItem;
  const bool secondIsFree = stateOf(Bucket2) == ObjState::WantsItem;
  if (firstIsFree && secondIsFree) return bring(CloudA, Bucket1);
  if (!firstIsFree && !secondIsFree) return Move::wait();

  // Beside the drop any rain will do: it rinses both buckets.
  const int rain = rainIn(stage.object(firstIsFree ? Bucket2 : Bucket1));
  return bring(rain == CloudA ? CloudB : CloudA, firstIsFree ? Bucket1 : Bucket2);
}

Move nextMove(const StageLayer& stage) {
  if (!isDone(Bed1)) return bring(CloudA, Bed1);
  if (!isDone(Bed2)) return bring(CloudB, Bed2);
  if (!isDone(Bed3)) return bring(Drop, Bed3);
  if (isDone(Bed4)) return Move::wait();
  return holdsItem(Mixture) ? Move::useItem(Bed4, Mixture) : mix(stage);
}

const Walkthrough walkthrough{3, nextMove};

}  // namespace
}  // namespace support
