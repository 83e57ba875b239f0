/*
 * Hands queued touches to layers. A new finger is offered to menu layers, then to single-touch
 * layers, and the layer that claims it is later told of its end. Fingers that nobody claimed are
 * gathered into sets for the remaining mode, one set for each run of reports of the same phase:
 * Moved, Moved, Ended makes two.
 */
#include "engine/touch_dispatcher.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::dispatch(bool muted) {
  std::erase_if(layers_, [](const auto& layer) { return layer.expired(); });
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    const Report report = queue_[i];
    if (offerSingly(report, muted) && !muted) {
      // Of one finger's moves only the latest counts.
      const auto earlier = std::ranges::find(set_, report.touch.finger, &Touch::finger);
      (earlier == set_.end() ? set_.emplace_back() : *earlier) = report.touch;
    }
    if (i + 1 == queue_.size() || queue_[i + 1].phase != report.phase) deliverSet(report.phase);
  }
  queue_.clear();
}

bool TouchDispatcher::offerSingly(const Report& report, bool muted) {
  const auto known = std::ranges::find(fingers_, report.touch.finger, &Finger::id);
  if (report.phase == Phase::Began) {
    if (known != fingers_.end()) return false;
    const auto claimant = muted ? nullptr : findClaimant(report.touch);
    // A finger that begins while muted has no claimant but stays swallowed until it ends, even if
    // the muting stops in between.
    fingers_.push_back({report.touch.finger, muted || claimant, claimant});
    return !fingers_.back().swallowed;
  }

  if (known == fingers_.end()) return false;
  const Finger finger = *known;
  if (report.phase == Phase::Ended) {
    // Forgotten before the callback, which is why a copy was taken. The claimant may have died,
    // left the scene or stopped listening since the finger began.
    fingers_.erase(known);
    const auto claimant = finger.claimant.lock();
    if (!muted && claimant && claimant->isEntered() && claimant->touchMode_ != TouchMode::None) {
      claimant->onTouchEnded(report.touch);
    }
  }
  return !finger.swallowed;
}

std::shared_ptr<Layer> TouchDispatcher::findClaimant(const Touch& touch) {
  for (const TouchMode mode : {TouchMode::Menu, TouchMode::Single}) {
    // The count is taken first, so a layer appended by a callback isn't offered this touch in the
    // same pass.
    for (std::size_t i = 0, count = layers_.size(); i < count; ++i) {
      if (auto layer = listener(i, mode); layer && layer->onTouchBegan(touch)) return layer;
    }
  }
  return nullptr;
}

void TouchDispatcher::deliverSet(Phase phase) {
  for (std::size_t i = 0, count = layers_.size(); i < count && !set_.empty(); ++i) {
    const auto layer = listener(i, TouchMode::Sets);
    if (!layer) continue;
    switch (phase) {
      case Phase::Began: layer->onTouchesBegan(set_); break;
      case Phase::Moved: layer->onTouchesMoved(set_); break;
      case Phase::Ended: layer->onTouchesEnded(set_); break;
    }
  }
  set_.clear();
}

std::shared_ptr<Layer> TouchDispatcher::listener(std::size_t index, TouchMode mode) const {
  auto layer = layers_[index].lock();
  return layer && layer->isEntered() && layer->touchMode_ == mode ? layer : nullptr;
}

}  // namespace engine
