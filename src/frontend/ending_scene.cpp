/*
 * Puts up the staff roll, and a scheduled procedure then watches for the request that the roll
 * leaves at its end and fades to the title.
 */
#include "frontend/ending_scene.h"

#include "frontend/ending_layer.h"
#include "shell/hello_world.h"

namespace zibble {
namespace {

constexpr double fadeToTitleSeconds = 0.25;

}  // namespace

void EndingScene::onEnter() {
  addChild(EndingLayer::create());
  mainProc_.schedule();
}

void EndingScene::onExit() { textures().purge(); }

void EndingScene::vMainProc() {
  if (takeRequest(SceneRequest::MainMenu)) {
    director().replaceScene(HelloWorld::init(), fadeToTitleSeconds);
  }
}

}  // namespace zibble
