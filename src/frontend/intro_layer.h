// The title screen. Any tap sends the title away, raises the hero into view and asks for the main
// menu; the layer then stays on as the menu's backdrop. It also preloads the game's sound effects.
#pragma once

#include "frontend/tarvolk_lib.h"
#include "shell/toolkit.h"

namespace zibble {

class IntroLayer : public Layer {
 public:
  static std::shared_ptr<IntroLayer> create();

 private:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& /*touch*/) override { return true; }
  void onTouchEnded(const Touch& touch) override;

  static void soundInit();
  void createMosaic();
  void createBobbingLayers();
  void createHero();
  void createTapLabel();

  TarvolkLib tarvolklib;
  Sprite* titleSprite = nullptr;
  Sprite* heroSprite = nullptr;
  Sprite* heroMarble = nullptr;
  Sprite* heroEye = nullptr;
  // These two go with the tap.
  Sprite* bottomMarble = nullptr;
  Label* tapLabel = nullptr;
};

}  // namespace zibble
