// The staff roll: a tall strip that fades in on the game's title and rises past the credits to the
// maker's logo. It runs faster while the button in the corner is held.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class EndingLayer : public Layer {
 public:
  static std::shared_ptr<EndingLayer> create() { return std::make_shared<EndingLayer>(); }

 private:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void createCredit();
  void createNames(Vec2 top);
  void ani_Credit();
  void set_AniSpeed(bool fast);
  static void moveToMenu();

  ImageDictionary imageDictionary;
  ColourLayer* strip_ = nullptr;
};

}  // namespace zibble
