/*
 * Shows the loading layer for a fixed time and then replaces itself with a new GameScene, music
 * and pause being cleared beforehand.
 */
#include "host/loading_scene.h"

#include "host/game_scene.h"
#include "host/loading_layer.h"

namespace zibble {
namespace {

constexpr double secondsShown = 3.0;

}  // namespace

std::shared_ptr<LoadingScene> LoadingScene::init() {
  auto scene = std::make_shared<LoadingScene>();
  audio().stopMusic();
  scene->addChild(LoadingLayer::create());
  gl_isSubMenu = false;
  director().resume();
  return scene;
}

void LoadingScene::onEnter() { handOver_.schedule(secondsShown); }

void LoadingScene::onExit() { textures().purge(); }

void LoadingScene::moveToScene() {
  // The timer repeats, and would ask for another host if this scene were still up three seconds
  // later.
  handOver_.unschedule();
  gl_iMove_Scene = SceneRequest::None;
  gl_iAdd_Layer = Overlay::None;
  gl_iDel_Layer = Overlay::None;
  director().replaceScene(GameScene::init());
}

}  // namespace zibble
