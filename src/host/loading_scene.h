// The way into every stage: three silent seconds of the loading picture, then a new stage host.
// Nothing that the last stage left behind, a pause or a late request, gets past it.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class LoadingScene : public Scene {
 public:
  // How the title and the prologue cross-fade into it.
  static constexpr double fadeInSeconds = 0.25;

  static std::shared_ptr<LoadingScene> init();

 private:
  void onEnter() override;
  void onExit() override;
  void moveToScene();

  Procedure handOver_{*this, [this] { moveToScene(); }};
};

}  // namespace zibble
