// The game's window. A frame is drawn at the device's pixel size, and then fitted into the window
// between black bars, whatever size the player has given it.
#pragma once

#include "desktop/sdl_renderer.h"

namespace desktop {

enum class Pacing {
  WaitForDisplay,
  FlatOut,  // for benchmarks
};

class Window {
 public:
  // Throws SdlError if there is no display. The window must outlive the director that it draws.
  Window(const Device& device, AssetFolder& assets, engine::System& system,
         Pacing pacing = Pacing::WaitForDisplay);

  void show(engine::Director& director);
  // All the time that showing frames has spent in SDL's own functions.
  Seconds timeInSdl() const { return timeInSdl_ + renderer_.timeInSdl(); }

  // In the units of SDL's mouse positions.
  engine::Size size() const;
  // The point of the game nearest to a mouse position.
  engine::Vec2 pointAt(engine::Vec2 position) const;

 private:
  void giveBackWhatScenesLeft(const engine::Director& director);

  Device device_;
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  OwnedRenderer sdl_;
  SdlRenderer renderer_;
  OwnedTexture canvas_;  // only once the window has had another size than the device's
  Seconds timeInSdl_{};
  const engine::Scene* shownScene_ = nullptr;
  bool wasCrossFading_ = false;
};

}  // namespace desktop
