// Draws the engine's quads through an SDL renderer, at the device's own pixel size.
//
// Upright quads are set on whole pixels, so tiles meet without a seam and a picture at its own size
// is copied pixel for pixel. A picture turned by a quarter is copied turned, pixel for pixel too at
// its own size. Any other that is scaled or turned is sampled from half a pixel inside its cut, so
// its neighbours on the sheet never bleed in.
#pragma once

#include <chrono>
#include <vector>

#include "desktop/asset_folder.h"
#include "desktop/device.h"
#include "desktop/fonts.h"
#include "desktop/png_reader.h"
#include "desktop/sdl.h"
#include "engine/director.h"

namespace desktop {

using Seconds = std::chrono::duration<double>;

// Adds the time for which it lives to a total.
class Stopwatch {
 public:
  explicit Stopwatch(Seconds& total) : total_(total) {}
  Stopwatch(const Stopwatch&) = delete;
  Stopwatch& operator=(const Stopwatch&) = delete;
  ~Stopwatch() { total_ += std::chrono::steady_clock::now() - start_; }

 private:
  Seconds& total_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class SdlRenderer : public engine::Renderer {
 public:
  using Corners = std::array<engine::Vec2, 4>;

  // Opaque, and with its colours in the order in which PNG files have them.
  static constexpr Uint32 frameFormat = SDL_PIXELFORMAT_XBGR8888;

  SdlRenderer(SDL_Renderer& sdl, const Device& device, AssetFolder& assets, engine::System& system);

  // Draws the director's scene on black, into a canvas or else straight to SDL's output.
  void drawFrame(engine::Director& director, SDL_Texture* canvas = nullptr);
  // A texture of the device's size that can be drawn into.
  OwnedTexture makeCanvas() const;
  // All the time spent in SDL's own functions so far.
  Seconds timeInSdl() const { return timeInSdl_; }

  std::unique_ptr<engine::Image> decodePicture(const std::string& path) override;
  std::unique_ptr<engine::Image> renderText(const std::string& text, const std::string& font,
                                            double pixelSize) override;
  void draw(std::span<const engine::Quad> quads, const engine::Paint& paint) override;
  void drawTranslucent(double opacity, const std::function<void()>& drawScene) override;

 private:
  void prepareToDrawPictures();
  void drawClearTriangle(SDL_Texture* texture, const engine::Paint& paint);
  std::unique_ptr<engine::Image> upload(OwnedSurface surface) const;
  // In pixels from the top left of the frame.
  Corners onScreen(const Corners& points) const;
  void addQuad(const engine::Quad& quad, Corners corners, engine::Size imageSize);
  void drawVertices(SDL_Texture* texture, const engine::Paint& paint);
  void copySideways(SDL_Texture* texture, const engine::Paint& paint, const engine::Quad& quad,
                    Corners corners);
  void clear(SDL_Texture* target);

  SDL_Renderer* sdl_;
  Device device_;
  AssetFolder& assets_;
  engine::System& system_;
  Fonts fonts_;
  PngReader pngs_;
  OwnedTexture overlay_;  // only during a cross-fade
  std::vector<SDL_Vertex> vertices_;
  Seconds timeInSdl_{};
};

}  // namespace desktop
