// The picture shown before every stage.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class LoadingScene : public Scene {
 public:
  static std::shared_ptr<LoadingScene> init() { return std::make_shared<LoadingScene>(); }
};

}  // namespace zibble
