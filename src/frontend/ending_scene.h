// The staff roll.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class EndingScene : public Scene {
 public:
  static std::shared_ptr<EndingScene> init() { return std::make_shared<EndingScene>(); }
};

}  // namespace zibble
