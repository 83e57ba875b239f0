// Takes the fingers that a host reports, and hands them to the layers at the start of the next
// frame. Reports of one kind that follow each other make one set. A finger that goes down twice,
// or moves or lifts without being down, is ignored.
#pragma once

#include <memory>
#include <vector>

#include "engine/layer.h"

namespace engine {

class TouchDispatcher {
 public:
  void press(int finger, Vec2 location) { queue_.push_back({Phase::Began, {finger, location}}); }
  void move(int finger, Vec2 location) { queue_.push_back({Phase::Moved, {finger, location}}); }
  void lift(int finger, Vec2 location) { queue_.push_back({Phase::Ended, {finger, location}}); }

 private:
  friend class Director;
  friend class Layer;

  enum class Phase { Began, Moved, Ended };

  struct Report {
    Phase phase;
    Touch touch;
  };

  struct Finger {
    int id;
    bool swallowed;
    std::weak_ptr<Layer> claimant;
  };

  // While `muted`, fingers are followed but nobody hears of them.
  void dispatch(bool muted);
  // True if the touch is left for the layers that take sets.
  bool offerSingly(const Report& report, bool muted);
  std::shared_ptr<Layer> findClaimant(const Touch& touch);
  void deliverSet(Phase phase);
  std::shared_ptr<Layer> listener(std::size_t index, TouchMode mode) const;

  std::vector<Report> queue_;
  std::vector<Finger> fingers_;
  std::vector<Touch> set_;
  std::vector<std::weak_ptr<Layer>> layers_;
};

}  // namespace engine
