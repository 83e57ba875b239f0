#include "frontend/prologue_scene.h"

#include "frontend/prologue_layer.h"
#include "host/loading_scene.h"

namespace zibble {

std::shared_ptr<PrologueScene> PrologueScene::init() {
  auto scene = std::make_shared<PrologueScene>();
  scene->addChild(PrologueLayer::create());
  scene->mainProc_.schedule();
  return scene;
}

void PrologueScene::onExit() { textures().purge(); }

// The story's last picture stays up through the cross-fade, and goes with the scene.
void PrologueScene::vMainProc() {
  if (!takeRequest(SceneRequest::Finished)) return;
  gl_iGame_Stage = firstStage;
  director().replaceScene(LoadingScene::init(), LoadingScene::fadeInSeconds);
}

}  // namespace zibble
