/*
 * Turns touches and waits into frames of the headless game, and finds what is on screen by walking
 * the running scene. Touches go straight to the director's touch handling, and time moves only
 * when waitFrames() steps the host, so gestures are built from both. swipe() and tap() share one
 * path, and the timed waits rest on framesIn().
 */
#include "support/player.h"

#include <cmath>

namespace support {
namespace {

void collect(const engine::Node& node, std::string_view picture,
             std::vector<const engine::Sprite*>& found) {
  // A hidden node hides its whole subtree, so its children are not searched even if they are
  // visible themselves.
  if (!node.isVisible()) return;
  const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  if (sprite && sprite->texture().path() == picture) found.push_back(sprite);
  for (const auto& child : node.children()) collect(*child, picture, found);
}

}  // namespace

int framesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / engine::director().frameInterval()));
}

std::vector<const engine::Sprite*> spritesShowing(std::string_view picture) {
  std::vector<const engine::Sprite*> found;
  if (const auto* scene = engine::director().runningScene()) collect(*scene, picture, found);
  return found;
}

const engine::Sprite* spriteShowing(std::string_view picture) {
  const auto found = spritesShowing(picture);
  return found.empty() ? nullptr : found.back();
}

Vec2 centreOnScreen(const engine::Node& node) {
  return node.toWindow()(node.contentSize().centre());
}

void Player::press(Vec2 point, int finger) {
  fingers_[finger] = point;
  host_.director.touches().press(finger, point);
}

void Player::move(Vec2 point, int finger) {
  fingers_[finger] = point;
  host_.director.touches().move(finger, point);
}

// The finger goes up where it was last pressed or moved to, which is what fingers_ is kept for.
void Player::lift(int finger) { host_.director.touches().lift(finger, fingers_[finger]); }

// With no steps the loop in swipe() is skipped, so nothing is divided by zero.
void Player::tap(Vec2 point) { swipe(point, point, 0); }

void Player::swipe(Vec2 from, Vec2 to, int steps) {
  press(from);
  waitFrames(1);
  for (int step = 1; step <= steps; ++step) {
    move(from + (to - from) * step / steps);
    waitFrames(1);
  }
  lift();
  waitFrames(1);
}

void Player::waitFrames(int frames) {
  for (int i = 0; i < frames; ++i) host_.step();
}

void Player::wait(double seconds) { waitFrames(framesIn(seconds)); }

bool Player::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
  // The condition is looked at before the limit, so a limit of n frames gives n + 1 looks.
  for (int left = framesIn(mostSeconds); !condition(); --left) {
    if (left == 0) return false;
    waitFrames(1);
  }
  return true;
}

}  // namespace support
