// Watches some fingers over a stage, and holds every lift of theirs that the stage handles to the
// rule for taps: a lift is a tap unless its own finger dragged the room, or it went down while a
// finger that had dragged the room was still down. A tap ripples wherever the stage ripples for
// one; a lift that is no tap never does, except in a stage that ripples after every touch.
//
// It hears the touches as the stage does, through two layers that take sets and claim nothing:
// one hears each set before any stage, the other just after the stage in view. Between the two
// only the stage handles the set, so whatever changed in between is the stage's answer to it. So
// it sees every finger down in the stage's sets, its own and the others', which of them dragged
// the room, and whether the ripple started again. A lift of which it cannot tell one of these is
// left alone.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/layer.h"

namespace zibble {
class StageLayer;
}

namespace support {

class LiftWitness {
 public:
  // Must be made before the first stage is entered. It judges the lifts of `count` fingers from
  // `first` on.
  LiftWitness(int first, int count);
  ~LiftWitness();
  LiftWitness(const LiftWitness&) = delete;
  LiftWitness& operator=(const LiftWitness&) = delete;

  // After every frame: throws if a lift went wrong in it, and follows the stage in view.
  void look();

 private:
  class Ear;
  enum class Heard { Began, Moved, Ended };
  enum class Known { No, Yes, Unsure };

  // One first heard of after it went down has an unknown past.
  struct Finger {
    Known dragged = Known::Unsure;            // the stage made a drag step for it
    Known wentDownAfterDrag = Known::Unsure;  // while a finger that had dragged was down
  };

  // What a drag step leaves behind.
  struct DragTrace {
    engine::Vec2 pressed;
    engine::Vec2 dragged;
    engine::Vec2 moving;
    bool isDragged = false;
    bool operator==(const DragTrace&) const = default;
  };

  struct RippleState {
    engine::Vec2 position;
    bool emitting = false;
    std::size_t particles = 0;
    bool operator==(const RippleState&) const = default;
  };

  // A lift to judge, as the stage is about to handle it.
  struct Lift {
    engine::Touch touch;
    bool tap = false;
    RippleState ripple;
  };

  // A set that the stage is handling.
  struct Handling {
    Heard heard;
    engine::Touch first;
    DragTrace drag;
    std::optional<Lift> lift;
  };

  static Known dragStep(const DragTrace& before, const DragTrace& after, engine::Vec2 point);

  void follow(const zibble::StageLayer* stage);
  void hearBefore(Heard heard, engine::TouchSet touches);
  void hearAfter(Heard heard, engine::TouchSet touches);
  // Whether fingers that go down now go down while one that has dragged is down.
  Known joinsAfterDrag() const;
  std::optional<Lift> liftToJudge(engine::TouchSet touches) const;
  void judge(const Lift& lift);
  std::optional<RippleState> ripple() const;

  const int first_;
  const int count_;
  const std::shared_ptr<Ear> before_;
  std::shared_ptr<Ear> after_;
  std::weak_ptr<const engine::Node> stage_;
  bool ripplesAfterEveryTouch_ = false;

  std::map<int, Finger> down_;  // the fingers down in the stage's sets
  std::optional<Handling> handling_;
  std::optional<std::string> miss_;
};

}  // namespace support
