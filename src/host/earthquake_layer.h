// The overlay that shows how many fingers hold an earthquake: for each of up to two, a wave of
// pulses runs in from the four edges of the screen. It takes no touches; the stage counts them.
#pragma once

#include <memory>
#include <vector>

#include "shell/toolkit.h"

namespace zibble {

class EarthQuakeLayer : public Layer {
 public:
  static std::shared_ptr<EarthQuakeLayer> create() { return std::make_shared<EarthQuakeLayer>(); }

 private:
  struct EdgeSprite {
    Sprite* sprite;
    int wave;    // 0 for the first finger, 1 for the second
    Vec2 berth;  // just outside the window
    Vec2 restart;
    Vec2 inward;
  };

  void onEnter() override;
  void onExit() override { textures().purge(); }

  void create_bgEffect();
  void vEarthquakeProc();
  void earthquake_bgEffect();
  void park();

  std::vector<EdgeSprite> edgeSprites;
  bool parked = false;
  Procedure everyFrame_{*this, [this] { vEarthquakeProc(); }};
};

}  // namespace zibble
