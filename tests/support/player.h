// A pair of hands and eyes on a headless game: touch, wait, look. Points are in the window.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/sprite.h"
#include "support/headless_host.h"

namespace support {

using engine::Vec2;

int framesIn(double seconds);

// The sprites of the running scene that are visible and show this picture, in drawing order.
std::vector<const engine::Sprite*> spritesShowing(std::string_view picture);
// The topmost of them, or null.
const engine::Sprite* spriteShowing(std::string_view picture);
Vec2 centreOnScreen(const engine::Node& node);

// The first node of this class in the running scene, the scene itself included, or null.
template <typename T>
const T* findNode(const engine::Node* node = engine::director().runningScene()) {
  if (!node) return nullptr;
  if (const auto* found = dynamic_cast<const T*>(node)) return found;
  for (const auto& child : node->children()) {
    if (const T* found = findNode<T>(child.get())) return found;
  }
  return nullptr;
}

class Player {
 public:
  explicit Player(HeadlessHost& host) : host_(host) {}

  // These take no time; the game hears of them in the next frame.
  void press(Vec2 point, int finger = 0);
  void move(Vec2 point, int finger = 0);
  void lift(int finger = 0);

  // A frame down and a frame up.
  void tap(Vec2 point);
  void tap(const engine::Node& node) { tap(centreOnScreen(node)); }
  // Down, `steps` equal moves a frame apart, and up.
  void swipe(Vec2 from, Vec2 to, int steps = 4);

  void waitFrames(int frames);
  void wait(double seconds);
  // False if it has not come true within that time.
  bool waitUntil(const std::function<bool()>& condition, double mostSeconds = 60);

 private:
  HeadlessHost& host_;
  std::map<int, Vec2> fingers_;
};

}  // namespace support
