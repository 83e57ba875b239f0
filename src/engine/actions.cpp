// The actions that change a node. Those that combine other actions are in combinators.cpp.
#include "engine/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/require.h"
#include "engine/sprite.h"

namespace engine {
namespace {

// Casting a pointer gives null for a node of another type, which lets require report it with a
// message where a reference cast would throw std::bad_cast.
Sprite& asSprite(Node& node) {
  auto* sprite = dynamic_cast<Sprite*>(&node);
  require(sprite != nullptr, "this action needs a sprite");
  return *sprite;
}

// Has length 0 and applies its effect on the first seek, whatever the time. Later seeks on the
// same playback do nothing, since Together may seek its longest parts again.
class Instant : public Action::Script {
 public:
  explicit Instant(std::function<void(Node&)> effect) : Script(0), effect_(std::move(effect)) {}

  std::unique_ptr<Playback> start(Node&) const override { return std::make_unique<Run>(*this); }

 private:
  struct Run : Playback {
    explicit Run(const Instant& instant) : script(instant) {}

    bool seek(const Context& context, double) override {
      if (!done) script.effect_(context.node);
      done = true;
      return true;
    }

    // Borrowed, so the action must outlive the playback.
    const Instant& script;
    bool done = false;
  };

  std::function<void(Node&)> effect_;
};

Action instant(std::function<void(Node&)> effect) {
  return Action(std::make_shared<Instant>(std::move(effect)));
}

// A change spread over time. `Begin` looks at the node when the step starts, and gives the
// function that sets the node to a progress from 0 to 1 (and beyond, under an ease).
template <typename Begin>
class Tween : public Action::Script {
 public:
  Tween(double seconds, Begin begin, std::function<Action()> reverse)
      : Script(seconds), begin_(std::move(begin)), reverse_(std::move(reverse)) {
    require(seconds >= 0, "an action can't take less than no time");
  }

  // begin_ runs here and not when the action is built. The second of two moveBy steps in a
  // sequence thus measures from where the first one left the node.
  std::unique_ptr<Playback> start(Node& node) const override {
    return std::make_unique<Run>(begin_(node), duration);
  }

  Action reversed() const override { return reverse_ ? reverse_() : Script::reversed(); }

 private:
  using Apply = std::invoke_result_t<const Begin&, Node&>;

  struct Run : Playback {
    Run(Apply change, double seconds) : apply(std::move(change)), duration(seconds) {}

    bool seek(const Context& context, double time) override {
      // After a stop, a tween with a length leaves the node as it is and returns false, which
      // keeps Series from going on to its next step. One without a length still applies its end.
      if (context.stopped && duration > 0) return false;
      // With no length there is nothing to divide by, so the node goes straight to progress 1.
      apply(duration > 0 ? time / duration : 1);
      return true;
    }

    Apply apply;
    double duration;
  };

  Begin begin_;
  std::function<Action()> reverse_;
};

template <typename Begin>
Action tween(double seconds, Begin begin, std::function<Action()> reverse = {}) {
  return Action(std::make_shared<Tween<Begin>>(seconds, std::move(begin), std::move(reverse)));
}

// std::lerp gives exactly `to` at progress 1, and carries on along the same line when an ease goes
// below 0 or above 1.
Vec2 between(Vec2 from, Vec2 to, double progress) {
  return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// A straight path is a jump without height.
auto travel(Node& node, Vec2 to, double height) {
  return [&node, from = node.position(), to, height](double progress) {
    // A parabola that is 0 at both ends and peaks halfway. For a height of 40 it adds 30 at
    // progress 0.25, 40 at 0.5 and 0 at 1.
    const Vec2 arc{0, 4 * height * progress * (1 - progress)};
    node.setPosition(between(from, to, progress) + arc);
  };
}

auto turn(Node& node, double from, double to) {
  return [&node, from, to](double progress) { node.setRotation(std::lerp(from, to, progress)); };
}

auto fade(Node& node, double from, double to) {
  return [&node, from, to](double progress) {
    // Rounds to the nearest whole opacity, as a cast alone would cut the fraction off. Values that
    // an ease pushes out of range are clamped by setOpacity.
    node.setOpacity(static_cast<int>(std::lround(std::lerp(from, to, progress))));
  };
}

}  // namespace

Action call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action place(Vec2 position) {
  return instant([position](Node& node) { node.setPosition(position); });
}

Action flipX(bool flipped) {
  return instant([flipped](Node& node) { asSprite(node).setFlipX(flipped); });
}

Action delay(double seconds) {
  return tween(seconds, [](Node&) { return [](double) {}; });
}

Action moveTo(double seconds, Vec2 position) { return jumpTo(seconds, position, 0); }

Action moveBy(double seconds, Vec2 distance) { return jumpBy(seconds, distance, 0); }

Action jumpTo(double seconds, Vec2 position, double height) {
  return tween(seconds, [=](Node& node) { return travel(node, position, height); });
}

Action jumpBy(double seconds, Vec2 distance, double height) {
  // The target is worked out when the step starts. The reverse negates the distance but keeps the
  // height, so the way back arcs upwards too.
  return tween(
      seconds, [=](Node& node) { return travel(node, node.position() + distance, height); },
      [=] { return jumpBy(seconds, -distance, height); });
}

// Both axes end at the same scale, even if they start apart: from (2, 1) to 3, the node is at
// (2.5, 2) halfway.
Action scaleTo(double seconds, double scale) {
  return tween(seconds, [scale](Node& node) {
    return [&node, from = Vec2{node.scaleX(), node.scaleY()}, scale](double progress) {
      const Vec2 now = between(from, {scale, scale}, progress);
      node.setScale(now.x, now.y);
    };
  });
}

Action rotateTo(double seconds, double angle) {
  // Whole turns that the node has already made don't count.
  return tween(seconds,
               [angle](Node& node) { return turn(node, std::fmod(node.rotation(), 360), angle); });
}

Action rotateBy(double seconds, double angle) {
  return tween(
      seconds, [angle](Node& node) { return turn(node, node.rotation(), node.rotation() + angle); },
      [=] { return rotateBy(seconds, -angle); });
}

Action fadeTo(double seconds, int opacity) {
  return tween(seconds, [opacity](Node& node) { return fade(node, node.opacity(), opacity); });
}

Action fadeIn(double seconds) { return fadeTo(seconds, opaque); }

Action fadeOut(double seconds) {
  return tween(seconds, [](Node& node) { return fade(node, opaque, 0); });
}

Action blink(double seconds, int times) {
  return tween(seconds, [times](Node& node) {
    return [&node, times](double progress) {
      // Each cycle is hidden in its first half and shown in its second. The test for progress 1 is
      // needed because a whole number of cycles has remainder 0, which would leave the node
      // hidden.
      node.setVisible(progress >= 1 || std::fmod(progress * times, 1) >= 0.5);
    };
  });
}

Action animate(std::vector<Frame> frames, double frameSeconds, bool restore) {
  require(!frames.empty(), "an animation needs a frame");
  const auto film = std::make_shared<const std::vector<Frame>>(std::move(frames));
  const auto count = static_cast<int>(film->size());
  const auto begin = [film, count, restore](Node& node) {
    Sprite& sprite = asSprite(node);
    // The frames are borrowed from the film that `begin` holds inside the script. The frame to
    // restore is read here, before the first new one is set.
    return [&sprite, &film = *film, count, restore,
            before = restore ? sprite.frame() : Frame{}](double progress) {
      // The tolerance keeps a product just below a whole number from showing the previous frame.
      // With 4 frames, progress 0.5 gives index 2, and progress 1 gives 4, which is clamped to 3.
      const int index =
          std::clamp(static_cast<int>(progress * count + timeTolerance), 0, count - 1);
      sprite.setFrame(restore && progress >= 1 ? before : film[index]);
    };
  };
  return tween(count * frameSeconds, begin, [film, frameSeconds, restore] {
    return animate({film->rbegin(), film->rend()}, frameSeconds, restore);
  });
}

}  // namespace engine
