// An action describes how a node changes over time. Actions are plain values: cheap to copy, and
// safe to run on several nodes at once, since each run keeps its own progress. They are made by
// the functions of actions.h and started with Node::run().
#pragma once

#include <memory>

namespace engine {

class Node;

// Times closer than this count as equal, so that sixty frames make a second.
inline constexpr double timeTolerance = 1e-6;

// The progress of one run of an action.
class Playback {
 public:
  struct Context {
    Node& node;
    // Turns true when a callback stops the run that it belongs to.
    const bool& stopped;
  };

  virtual ~Playback() = default;

  // Brings the node to `time`, counted from the start of the action. False if the run has been
  // stopped and has come to a step that takes time, after which nothing more may happen.
  virtual bool seek(const Context& context, double time) = 0;
};

class Action {
 public:
  class Script {
   public:
    explicit Script(double seconds) : duration(seconds) {}
    virtual ~Script() = default;

    virtual std::unique_ptr<Playback> start(Node& node) const = 0;
    virtual Action reversed() const;

    const double duration;
  };

  explicit Action(std::shared_ptr<const Script> script) : script_(std::move(script)) {}

  double duration() const { return script_->duration; }
  // The playback is valid for as long as this action, or a copy of it, lives.
  std::unique_ptr<Playback> start(Node& node) const { return script_->start(node); }
  // Only for relative moves and turns, and for frame animations.
  Action reversed() const { return script_->reversed(); }

 private:
  std::shared_ptr<const Script> script_;
};

// An action under way on a node.
class RunningAction {
 public:
  RunningAction(Action action, int tag, unsigned long startedInPhase)
      : action_(std::move(action)), tag_(tag), startedInPhase_(startedInPhase) {}

  // 1 is the action's own pace. It can be changed at any moment.
  void setSpeed(double speed) { speed_ = speed; }
  void stop() { stopped_ = true; }

 private:
  friend class Node;

  void step(Node& node, double seconds);

  Action action_;
  std::unique_ptr<Playback> playback_;
  int tag_;
  unsigned long startedInPhase_;
  double elapsed_ = 0;
  double speed_ = 1;
  bool stopped_ = false;
};

}  // namespace engine
