// Draws frames with the desktop's real renderer into memory, so it needs no display.
#pragma once

#include <filesystem>

#include "desktop/sdl_renderer.h"

namespace support {

class Camera {
 public:
  Camera(const desktop::Device& device, desktop::AssetFolder& assets, engine::System& system);

  void shoot(engine::Director& director);

  // Of the latest shot. Pixels are counted from the top-left corner.
  engine::Colour pixel(int x, int y) const;
  void savePng(const std::filesystem::path& file) const;

 private:
  desktop::OwnedSurface film_;
  desktop::OwnedRenderer sdl_;
  desktop::SdlRenderer renderer_;
};

}  // namespace support
