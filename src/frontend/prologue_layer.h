// The picture story before the first stage. A strip of landscape pans away and back, rain and snow
// fall on it, six pictures come and go, and the game's title closes it. It takes no input.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class PrologueLayer : public Layer {
 public:
  static std::shared_ptr<PrologueLayer> create() { return std::make_shared<PrologueLayer>(); }

 private:
  enum class Weather { Rain, Snow };

  void onEnter() override;
  void createPrologue();
  void createPictures(Sprite& strip);
  void ani_PrologueAc();
  void draw_effect(Weather weather);
  void remove_effect();
  static void moveToScene1();

  ImageDictionary imageDictionary;
  ParticleSystem* falling_ = nullptr;  // the rain or the snow, while it lasts
};

}  // namespace zibble
