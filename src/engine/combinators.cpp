// The actions that arrange other actions in time.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/actions.h"
#include "engine/require.h"

namespace engine {
namespace {

// As a number of rounds, this makes the loop condition in Series hold for good.
constexpr double endless = std::numeric_limits<double>::infinity();

// Plays its steps one after another, `rounds` times over.
class Series : public Action::Script {
 public:
  // The base is initialised first, so the length is summed before the steps are moved away. No
  // steps or no rounds make a series that is over at its first seek.
  Series(std::vector<Action> steps, double rounds)
      : Script(lengthOf(steps) * rounds), steps_(std::move(steps)), rounds_(rounds) {}

  std::unique_ptr<Playback> start(Node&) const override { return std::make_unique<Run>(*this); }

 private:
  static double lengthOf(const std::vector<Action>& steps) {
    double length = 0;
    for (const Action& step : steps) length += step.duration();
    return length;
  }

  struct Run : Playback {
    explicit Run(const Series& series) : script(series) {}

    // `time` counts from the start of the whole series, and one seek can finish several steps.
    // With steps of 0.5 and 1, a seek to 0.7 takes the first to its end at 0.5 and the second to
    // 0.2.
    bool seek(const Context& context, double time) override {
      const std::size_t count = script.steps_.size();
      while (static_cast<double>(played) < static_cast<double>(count) * script.rounds_) {
        const Action& step = script.steps_[played % count];
        // Started only when its turn comes, so that it sees the node as the earlier steps left it.
        if (!current) current = step.start(context.node);
        // An ease can draw time back to before this step. The step then waits at its start, and
        // finished steps aren't undone.
        const double intoStep = std::max(0.0, time - stepStart);
        if (intoStep < step.duration() - timeTolerance) return current->seek(context, intoStep);
        // Seeks to the exact end, so that no rounding error stays in the node. On false the step
        // stays current and the series doesn't advance.
        if (!current->seek(context, step.duration())) return false;
        current.reset();
        stepStart += step.duration();
        ++played;
      }
      return true;
    }

    const Series& script;
    std::unique_ptr<Playback> current;
    std::size_t played = 0;
    double stepStart = 0;
  };

  std::vector<Action> steps_;
  double rounds_;
};

class Together : public Action::Script {
 public:
  // The maximum of an empty range is undefined, so together() refuses an empty list before it gets
  // here.
  explicit Together(std::vector<Action> parts)
      : Script(std::ranges::max(parts, {}, &Action::duration).duration()),
        parts_(std::move(parts)) {}

  std::unique_ptr<Playback> start(Node&) const override { return std::make_unique<Run>(*this); }

 private:
  struct Run : Playback {
    explicit Run(const Together& whole) : script(whole), parts(whole.parts_.size()) {}

    bool seek(const Context& context, double time) override {
      bool goesOn = true;
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const Action& action = script.parts_[i];
        Part& part = parts[i];
        if (part.finished) continue;
        if (!part.playback) part.playback = action.start(context.node);
        // The longest parts follow an ease past the end and back; the others simply finish.
        const bool endsEarly = action.duration() < script.duration - timeTolerance;
        // Set before the seek, so that this last seek goes to the part's own end. With parts of 1
        // and 3, a seek to 1.02 takes the first to 1, and it is skipped from then on.
        part.finished = endsEarly && time >= action.duration() - timeTolerance;
        // Parts within the tolerance of the longest may differ slightly in length, so at the exact
        // end each is sought to its own duration.
        const bool atEnd = part.finished || time == script.duration;
        // The seek comes before goesOn, or && would skip the remaining parts after one returned
        // false.
        goesOn = part.playback->seek(context, atEnd ? action.duration() : time) && goesOn;
      }
      return goesOn;
    }

    struct Part {
      std::unique_ptr<Playback> playback;
      bool finished = false;
    };

    const Together& script;
    std::vector<Part> parts;
  };

  std::vector<Action> parts_;
};

class Eased : public Action::Script {
 public:
  Eased(Action inner, std::function<double(double)> curve)
      : Script(inner.duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

  std::unique_ptr<Playback> start(Node& node) const override {
    return std::make_unique<Run>(*this, node);
  }

 private:
  struct Run : Playback {
    Run(const Eased& eased, Node& node) : script(eased), inner(eased.inner_.start(node)) {}

    bool seek(const Context& context, double time) override {
      const double length = script.duration;
      // The ends bypass the curve, so the action finishes exactly even if the curve doesn't reach
      // 1. This also avoids dividing by a length of 0.
      if (time <= 0 || time >= length) return inner->seek(context, std::clamp(time, 0.0, length));
      // A curve may leave the range from 0 to 1, so the inner action can be sought before its
      // start or past its end.
      return inner->seek(context, script.curve_(time / length) * length);
    }

    const Eased& script;
    std::unique_ptr<Playback> inner;
  };

  Action inner_;
  std::function<double(double)> curve_;
};

Action series(std::vector<Action> steps, double rounds) {
  return Action(std::make_shared<Series>(std::move(steps), rounds));
}

Action eased(Action action, std::function<double(double)> curve) {
  return Action(std::make_shared<Eased>(std::move(action), std::move(curve)));
}

// Plays a curve over the first half of the time, and its mirror image over the second.
Action easedBothEnds(Action action, const std::function<double(double)>& start) {
  // With t squared as the curve, 0.25 gives 0.125 and 0.75 gives 0.875.
  return eased(std::move(action),
               [start](double t) { return t < 0.5 ? start(2 * t) / 2 : 1 - start(2 - 2 * t) / 2; });
}

// Draws back before it sets off; this much `pull` goes a tenth of the way backwards.
constexpr double tenPercentPull = 1.70158;
// Is 0 at 0 and 1 at 1, and negative in between until t reaches pull / (pull + 1). With
// tenPercentPull it is lowest near t = 0.42, at about -0.1.
double windUp(double t, double pull) { return t * t * ((pull + 1) * t - pull); }

}  // namespace

Action sequence(std::vector<Action> steps) { return series(std::move(steps), 1); }

Action together(std::vector<Action> parts) {
  require(!parts.empty(), "nothing to play together");
  return Action(std::make_shared<Together>(std::move(parts)));
}

Action repeat(int times, Action action) { return series({std::move(action)}, times); }

Action forever(Action action) {
  // Without a length, a single seek would go round the loop in Series for ever.
  require(action.duration() > 0, "an endless loop needs some time");
  return series({std::move(action)}, endless);
}

Action thereAndBack(const Action& action) { return sequence(action, action.reversed()); }

Action easeIn(double rate, Action action) {
  return eased(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(double rate, Action action) { return easeIn(1 / rate, std::move(action)); }

Action easeInOut(double rate, Action action) {
  return easedBothEnds(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

// The wind-up played backwards: it overshoots to about 1.1 near t = 0.58, then settles at 1.
Action easeBackOut(Action action) {
  return eased(std::move(action), [](double t) { return 1 - windUp(1 - t, tenPercentPull); });
}

Action easeBackInOut(Action action) {
  // Each half covers half the way, so it has to pull harder to overshoot as far.
  return easedBothEnds(std::move(action),
                       [](double t) { return windUp(t, 1.525 * tenPercentPull); });
}

Action easeElasticOut(double period, Action action) {
  return eased(std::move(action), [period](double t) {
    // A cosine that fades by half with every tenth of the time. For a period of 0.3 it gives about
    // 1.35 at t = 0.15 and 0.875 at t = 0.3.
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / period);
  });
}

}  // namespace engine
