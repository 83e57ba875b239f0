// The scene in which every stage is played.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class GameScene : public Scene {
 public:
  static std::shared_ptr<GameScene> init() { return std::make_shared<GameScene>(); }
};

}  // namespace zibble
