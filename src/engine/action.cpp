/*
 * Moves a run's clock on and has its playback bring the node to that time.
 */
#include "engine/action.h"

#include "engine/require.h"

namespace engine {

Action Action::Script::reversed() const { fail("this action can't be reversed"); }

void RunningAction::step(Node& node, double seconds) {
  if (playback_) {
    elapsed_ += seconds * speed_;
  } else {
    // The first step's seconds aren't counted, so a run begins at zero.
    playback_ = action_.start(node);
  }
  const bool finishing = elapsed_ >= action_.duration() - timeTolerance;
  playback_->seek({node, stopped_}, finishing ? action_.duration() : elapsed_);
  if (finishing) stopped_ = true;
}

}  // namespace engine
