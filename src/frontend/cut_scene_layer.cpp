/*
 * Sets up a background with a second picture on it, shakes that picture and sends it off
 * shrinking, while a timer on the background asks for the end of the scene. The actions look their
 * sprites up by key, so create_S3 must run before ani_S3Ac.
 */
#include "frontend/cut_scene_layer.h"

namespace zibble {
namespace {

enum Key { Scenery = 0, Flier = 4 };

constexpr Colour white{255, 255, 255};

// Once round a square, whose side is points on every device.
Action wobble(double secondsASide, double side) {
  return sequence(moveBy(secondsASide, {0, side}), moveBy(secondsASide, {side, 0}),
                  moveBy(secondsASide, {0, -side}), moveBy(secondsASide, {-side, 0}));
}

}  // namespace

void CutSceneLayer::onEnter() {
  addChild(std::make_shared<ColourLayer>(white, gl_WinSize));
  // In spite of its name, the flag is true while sound is on.
  if (gl_isSoundOff) audio().playMusic("Sound/BGM/bgm_3_cutscene.ogg");
  create_S3();
  ani_S3Ac();
}

void CutSceneLayer::onExit() {
  audio().stopMusic();
  textures().purge();
}

void CutSceneLayer::create_S3() {
  Sprite& scenery = imageDictionary.add(Scenery, Sprite::create("cutscene/cut_s3_bg.png"), *this);
  scenery.setPosition(gl_WinSize.centre());
  scenery.texture().setSmooth(false);

  Sprite& flier = imageDictionary.add(Flier, Sprite::create("cutscene/cut_s3.png"), scenery, 1);
  flier.setAnchor({0, 0});
  flier.setPosition({scenery.contentSize().width - flier.contentSize().width, 0});
  flier.texture().setSmooth(false);
}

void CutSceneLayer::ani_S3Ac() {
  // As long as the flier's whole run: 4 x 0.3 + 4 x 0.2 + 3 = 5 seconds. Change them together.
  imageDictionary.sprite(Scenery).run(sequence(delay(5), call(moveToScene)));
  imageDictionary.sprite(Flier).run(
      sequence(wobble(0.3, 5), wobble(0.2, 2),
               easeOut(0.5, together(moveBy(3, design(-300, 300)), scaleTo(3, 0)))));
}

void CutSceneLayer::moveToScene() { gl_iMove_Scene = SceneRequest::Finished; }

}  // namespace zibble
