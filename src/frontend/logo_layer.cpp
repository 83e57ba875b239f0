#include "frontend/logo_layer.h"

namespace zibble {
namespace {

// The picture is stored upright, and shown lying down at this size on every device.
constexpr Size uprightSize{320, 480};

}  // namespace

void LogoLayer::onEnter() {
  Sprite& logoSprite = addChild(Sprite::create("Default.png"));
  const Size picture = logoSprite.contentSize();
  logoSprite.setPosition(gl_WinSize.centre());
  logoSprite.setRotation(-90);
  logoSprite.setScale(uprightSize.width / picture.width, uprightSize.height / picture.height);
  logoSprite.setOpacity(0);
  logoSprite.run(sequence(fadeIn(3), call(nextLayer)));
}

void LogoLayer::nextLayer() { gl_iMove_Scene = SceneRequest::Title; }

}  // namespace zibble
