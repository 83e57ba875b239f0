// The stage host: the scene in which one stage, one step of a stage or the cut scene is played. It
// resets the shared state, puts the stage's layer under the overlays, times the earthquakes, and
// serves the scene and overlay requests that those layers write. They never call it.
#pragma once

#include <memory>

#include "shell/toolkit.h"

namespace zibble {

class SubMenuLayer;

class GameScene : public Scene {
 public:
  static std::shared_ptr<GameScene> init() { return std::make_shared<GameScene>(); }

 private:
  void onEnter() override;
  void onExit() override { textures().purge(); }

  void initGame();
  void loadStage();
  void removeChildLayer();

  void vMainProc();
  void serveOverlayRequests();
  void effctRectLayer();
  void finishStage();
  void showEnding();
  void goHome();
  void handOver(std::shared_ptr<Scene> next, double crossFadeSeconds = 0);

  void earthquake_Count();
  void earthquakeAction();
  void set_earthquake_result();

  // The children. Each is null while it is not in the scene.
  Layer* stageLayer = nullptr;
  Layer* cutSceneLayer = nullptr;
  Layer* invenLayer = nullptr;
  Layer* skillGameLayer = nullptr;
  SubMenuLayer* subMenuLayer = nullptr;
  ColourLayer* fullScrRect = nullptr;

  bool earthquakeEnabled = false;

  Procedure everySecond_{*this, [this] { earthquake_Count(); }};
  Procedure everyFrame_{*this, [this] { vMainProc(); }};
};

}  // namespace zibble
