// The start picture. It fades in once in a run, asks for the title, and stays underneath it.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class LogoLayer : public Layer {
 public:
  static std::shared_ptr<LogoLayer> create() { return std::make_shared<LogoLayer>(); }

 private:
  void onEnter() override;
  static void nextLayer();
};

}  // namespace zibble
