// The root scene, which holds the logo, the title and the main menu.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class HelloWorld : public Scene {
 public:
  static std::shared_ptr<HelloWorld> init() { return std::make_shared<HelloWorld>(); }
};

}  // namespace zibble
