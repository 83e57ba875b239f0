// The cut scene before stage 3.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class CutSceneLayer : public Layer {
 public:
  static std::shared_ptr<CutSceneLayer> create() { return std::make_shared<CutSceneLayer>(); }
};

}  // namespace zibble
