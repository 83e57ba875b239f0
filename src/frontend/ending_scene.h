// The scene that shows the staff roll, after the last stage or from the main menu, and then goes
// back to the title. Whatever music was playing plays on.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class EndingScene : public Scene {
 public:
  static std::shared_ptr<EndingScene> init() { return std::make_shared<EndingScene>(); }

 private:
  void onEnter() override;
  void onExit() override;
  static void vMainProc();

  Procedure mainProc_{*this, vMainProc};
};

}  // namespace zibble
