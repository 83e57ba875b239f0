// The vocabulary of actions. Times are seconds, lengths points, and angles degrees clockwise.
#pragma once

#include <functional>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

// Steps that take no time.
Action call(std::function<void()> callback);
Action place(Vec2 position);
Action flipX(bool flipped);  // for sprites

// Steps that take time. Given none, they go straight to their end.
Action delay(double seconds);
Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 distance);
Action jumpTo(double seconds, Vec2 position, double height);
Action jumpBy(double seconds, Vec2 distance, double height);
Action scaleTo(double seconds, double scale);
Action rotateTo(double seconds, double angle);
Action rotateBy(double seconds, double angle);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);   // from the current opacity
Action fadeOut(double seconds);  // always from fully opaque
Action blink(double seconds, int times);

// Shows each frame on a sprite for `frameSeconds`. With `restore` the sprite then goes back to
// the frame that it showed before.
Action animate(std::vector<Frame> frames, double frameSeconds, bool restore = false);

// Time left over from one step goes to the next.
Action sequence(std::vector<Action> steps);
// Lasts as long as its longest part.
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action forever(Action action);
Action thereAndBack(const Action& action);

template <typename... More>
Action sequence(const Action& first, const More&... more) {
  return sequence(std::vector<Action>{first, more...});
}

template <typename... More>
Action together(const Action& first, const More&... more) {
  return together(std::vector<Action>{first, more...});
}

// Eases bend an action's time t, which runs from 0 to 1.
Action easeIn(double rate, Action action);   // t to the power of rate
Action easeOut(double rate, Action action);  // t to the power of 1 / rate
Action easeInOut(double rate, Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeElasticOut(double period, Action action);

}  // namespace engine
