#include "shell/game_info.h"

#include <cmath>
#include <typeinfo>

#include "engine/sprite.h"
#include "shell/game_state.h"

namespace zibble {
namespace {

// What a phone's wider screen cuts off the design, at the left and at the top.
constexpr Vec2 phoneCrop{32, 64};

}  // namespace

GameInfo& GameInfo::shared() {
  static GameInfo instance;
  return instance;
}

Vec2 convertPosition(const Node& parent, Vec2 point, const Node& sprite, Alignment alignment) {
  const bool hasOwnBox = typeid(parent) == typeid(Sprite) || typeid(parent) == typeid(ColourLayer);
  const double height = std::trunc(hasOwnBox ? parent.contentSize().height : gl_WinSize.height);
  Vec2 fromTopLeft = design(!hasOwnBox && isPhone() ? point - phoneCrop : point);

  const Vec2 half = sprite.contentSize().centre();
  if (alignment == Alignment::TopLeft || alignment == Alignment::Left) fromTopLeft.x += half.x;
  if (alignment == Alignment::TopLeft || alignment == Alignment::Top) fromTopLeft.y += half.y;
  return {fromTopLeft.x, height - fromTopLeft.y};
}

}  // namespace zibble
