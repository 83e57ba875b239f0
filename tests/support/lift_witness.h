// Watches some fingers over a stage, and holds every lift of theirs that the stage handles to the
// rule for taps: a lift is a tap unless its own finger dragged the room, or it went down while a
// finger that had dragged the room was still down. Fingers whose lifts the stage hears at once, its
// own or others, come as one set: it is a tap if the lift of any of them is, at the point of the
// first such finger, and otherwise no tap, at the point of its first finger.
//
// What it judges, in every stage and in both steps of the shaft of stage 6:
// - Ripples. Wherever the stage ripples for a tap (not while the pause menu, the earthquake's
//   finger count or the ring takes the lift), a tap ripples where it lifted. Outside the shaft a
//   set with no tap in it starts no ripple anywhere, in any mode, unless the ripple has only just
//   started at the very same point, which looks no different.
// - The stage's answer, in free play (no earthquake, no pause menu, no ring still open): the
//   selected object, the mode, the mission, Zibble's reaction and the objects' states and
//   animations. A set with no tap in it leaves them as they were. A tap must change them where the
//   stage cannot help but answer it:
//   - on Zibble, in a mission in which he answers taps, while he idles: no reaction asked for and
//     none running. In other missions, or while he is busy, a tap on him still reaches nothing
//     behind him, except in the tunnel of the shaft, where he is out of sight;
//   - past him, on an object that is not the selected one, or on the selected one when it wants an
//     item or, not playing, a swipe;
//   - anywhere in stage 1 while he lies after his fall, unless a reaction runs, since every tap
//     pokes him then and objects do not answer. Stage 2 answers no tap outside the mission in which
//     the cloud is untied.
//
// What it leaves alone:
// - A tap on nothing, or on what need not answer: its ripple alone is judged.
// - Outside free play, the answer: only ripples are judged.
// - In the shaft, which ripples once more at the end of every touch, drags included, the ripples of
//   sets with no tap in them; and so, outside free play, every lift, since a tap and a drag are
//   handled alike there but for a ripple that the one after every touch hides.
// - The memory game, which is no stage: it takes each touch by itself, and no room there can be
//   dragged.
// - A set in which a finger before the one that decides it has a past that it cannot tell (below).
//
// It hears the touches as the stage does, through two layers that take sets and claim nothing:
// one hears each set before any stage, the other just after the stage in view. Between the two
// only the stage handles the set, so whatever changed in between is the stage's answer to it. So
// it sees every finger down in the stage's sets, its own and the others', which of them dragged
// the room, what the stage showed and held, and whether the ripple started again. A finger that
// went down before the stage came into view, or whose move may only have taken hold of the room
// again, has a past that it cannot tell.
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
