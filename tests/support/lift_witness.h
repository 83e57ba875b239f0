// Watches some fingers over a stage, and holds every lift of theirs that the stage handles to the
// rule for taps: a lift is a tap unless its own finger dragged the room, or it went down while a
// finger that had dragged the room was still down. Fingers that lift in the same frame, its own or
// others, come as one set: it is a tap if the lift of any of them is, at the point of the first
// such finger, and otherwise no tap, at the point of its first finger.
//
// What it judges, by what only a tap does:
// - Wherever the stage ripples for a tap (not while the pause menu, the earthquake's finger count
//   or the ring takes the lift), a tap ripples there. Outside the shaft no other lift ripples.
// - The shaft of stage 6, in its first and its last step, ripples after every touch, drags
//   included, so there the stage's answer tells. In free play a lift that is no tap leaves the
//   selected object, the mode, the mission, Zibble's reaction and the objects' states and
//   animations as they were. A tap must change them where the stage cannot help but answer it: on
//   Zibble while he idles (in the tunnel he is out of sight and out of the way), on an object that
//   is not the selected one, or on the selected one when it wants an item or, not playing, a
//   swipe.
//
// What it leaves alone: a tap on nothing, or on what may not answer, in the shaft (only its ripple
// is judged); every lift in the shaft outside free play, where a tap and a drag are handled alike
// but for a ripple that the one after every touch hides; and the memory game, which is no stage:
// it takes each touch by itself, and no room there can be dragged.
//
// It hears the touches as the stage does, through two layers that take sets and claim nothing:
// one hears each set before any stage, the other just after the stage in view. Between the two
// only the stage handles the set, so whatever changed in between is the stage's answer to it. So
// it sees every finger down in the stage's sets, its own and the others', which of them dragged
// the room, what the stage showed and held, and whether the ripple started again. A set of which
// it cannot tell these, for each finger up to the one that decides it, is left alone.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/layer.h"
#include "shell/game_state.h"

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

  // What the stage holds that a tap in free play may change.
  struct Answer {
    int selected = 0;
    zibble::Mode mode{};
    int mission = 0;
    zibble::Reaction reaction{};
    bool heroPerforms = false;
    zibble::PerObject<zibble::ObjState> states{};
    zibble::PerObject<bool> playing{};
    bool operator==(const Answer&) const = default;
  };

  // A set of lifts to judge, as the stage is about to handle it.
  struct Lift {
    engine::Touch touch;  // the finger that decides it
    std::string fingers;  // all of the set's, for a set of several
    bool tap = false;
    std::optional<RippleState> ripple;  // if it is judged by the ripple
    std::optional<Answer> answer;       // if it is judged by the answer
    bool mustAnswer = false;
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
  Known isTap(int finger) const;
  std::optional<Lift> liftToJudge(engine::TouchSet touches) const;
  bool mustAnswer(engine::Vec2 point) const;
  void judge(const Lift& lift);
  std::optional<RippleState> ripple() const;
  std::optional<Answer> answer() const;

  const int first_;
  const int count_;
  const std::shared_ptr<Ear> before_;
  std::shared_ptr<Ear> after_;
  std::weak_ptr<const zibble::StageLayer> stage_;
  bool ripplesAfterEveryTouch_ = false;

  std::map<int, Finger> down_;  // the fingers down in the stage's sets
  std::optional<Handling> handling_;
  std::optional<std::string> miss_;
};

}  // namespace support
