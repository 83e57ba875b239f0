// The scene that plays the prologue, and then goes on to the first stage.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class PrologueScene : public Scene {
 public:
  static std::shared_ptr<PrologueScene> init();

 private:
  void onExit() override;
  void vMainProc();

  Procedure mainProc_{*this, [this] { vMainProc(); }};
};

}  // namespace zibble
