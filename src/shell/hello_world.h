// The root scene. It stacks the logo, the title and the main menu as they are asked for, and makes
// way for the prologue or the loading scene when a stage is started. Only the first root scene of a
// run shows the logo.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class HelloWorld : public Scene {
 public:
  static std::shared_ptr<HelloWorld> init();

 private:
  void vMainProc();

  Procedure mainProc_{*this, [this] { vMainProc(); }};
};

}  // namespace zibble
