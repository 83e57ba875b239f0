/*
 * Renders the director's current frame in software onto a surface in memory, from which single
 * pixels can be read or a PNG saved.
 */
#include "support/camera.h"

#include <SDL_image.h>

#include "engine/require.h"

namespace support {

Camera::Camera(const desktop::Device& device, desktop::AssetFolder& assets, engine::System& system)
    : film_(SDL_CreateRGBSurfaceWithFormat(0, device.pixelWidth(), device.pixelHeight(), 0,
                                           desktop::SdlRenderer::frameFormat)),
      sdl_(SDL_CreateSoftwareRenderer(film_.get())),
      renderer_(*sdl_, device, assets, system) {}

void Camera::shoot(engine::Director& director) {
  renderer_.drawFrame(director);
  // SDL batches its drawing, so without the flush the surface could still lack part of the frame.
  SDL_RenderFlush(sdl_.get());
}

engine::Colour Camera::pixel(int x, int y) const {
  engine::require(x >= 0 && x < film_->w && y >= 0 && y < film_->h, "no such pixel");
  const auto* pixels = static_cast<const Uint32*>(film_->pixels);
  engine::Colour colour;
  // The index counts in whole Uint32 values, so the frame format must take four bytes a pixel.
  SDL_GetRGB(pixels[y * film_->w + x], film_->format, &colour.red, &colour.green, &colour.blue);
  return colour;
}

void Camera::savePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(film_.get(), file.c_str()) != 0) {
    throw desktop::SdlError("Could not write " + file.string());
  }
}

}  // namespace support
