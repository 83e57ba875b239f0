// Short ways to put a picture on a screen of the front end.
#pragma once

#include <string>

#include "shell/toolkit.h"

namespace zibble {

inline Sprite& addCentred(Node& parent, const std::string& picture, Vec2 centre, int z = 0) {
  Sprite& sprite = parent.addChild(Sprite::create(picture), z);
  sprite.setPosition(centre);
  return sprite;
}

// Anchored at its lower-left corner.
inline Sprite& addByCorner(Node& parent, const std::string& picture, Vec2 corner, int z = 0) {
  Sprite& sprite = addCentred(parent, picture, corner, z);
  sprite.setAnchor({0, 0});
  return sprite;
}

// Likewise, in the middle of the window's bottom edge.
inline Sprite& addAtBottom(Layer& layer, const std::string& picture, int z = 0) {
  Sprite& sprite = addByCorner(layer, picture, {}, z);
  sprite.setPosition({(gl_WinSize.width - sprite.contentSize().width) / 2, 0});
  return sprite;
}

}  // namespace zibble
