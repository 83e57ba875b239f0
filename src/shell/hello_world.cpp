/*
 * Turns pending scene requests into screens. The procedure that init schedules polls for them: the
 * title and the main menu are stacked on this scene as layers, while the prologue and the loading
 * scene replace it.
 */
#include "shell/hello_world.h"

#include "frontend/intro_layer.h"
#include "frontend/logo_layer.h"
#include "frontend/main_menu_layer.h"
#include "frontend/prologue_scene.h"
#include "host/loading_scene.h"

namespace zibble {

std::shared_ptr<HelloWorld> HelloWorld::init() {
  auto scene = std::make_shared<HelloWorld>();
  if (gl_CurrLayer == RootState::LogoDue) {
    gl_CurrLayer = RootState::LogoShown;
    scene->addChild(LogoLayer::create());
  } else {
    scene->addChild(IntroLayer::create());
  }
  scene->mainProc_.schedule();
  return scene;
}

void HelloWorld::vMainProc() {
  // A match clears the request, so it is acted on once, and one call serves at most one request.
  if (takeRequest(SceneRequest::Title)) {
    addChild(IntroLayer::create());
  } else if (takeRequest(SceneRequest::MainMenu)) {
    addChild(MainMenuLayer::create());
  } else if (takeRequest(SceneRequest::Prologue)) {
    director().replaceScene(PrologueScene::init());
  } else if (takeRequest(SceneRequest::StartStage)) {
    director().replaceScene(LoadingScene::init(), LoadingScene::fadeInSeconds);
  }
}

}  // namespace zibble
