#include "desktop/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using engine::Size;
using engine::Vec2;
using Corners = std::array<Vec2, 4>;

// Far less than a pixel, and far more than any rounding error.
constexpr double hair = 1.0 / 512;

// The neighbours of each corner of a quad.
constexpr std::array<std::size_t, 4> acrossFrom{1, 0, 3, 2};
constexpr std::array<std::size_t, 4> aboveOrBelow{3, 2, 1, 0};

struct SdlImage : engine::Image {
  SdlImage(OwnedTexture pixels, Size extent) : texture(std::move(pixels)), size(extent) {}
  Size pixelSize() const override { return size; }

  OwnedTexture texture;
  Size size;
};

bool isUpright(const Corners& corners) {
  return std::abs(corners[0].y - corners[1].y) < hair &&
         std::abs(corners[0].x - corners[3].x) < hair;
}

bool liesOutside(const Corners& corners, Size frame) {
  const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vec2::y);
  return right.x <= 0 || left.x >= frame.width || bottom.y <= 0 || top.y >= frame.height;
}

// Centred pictures often lie on half pixels; the hair rounds all of them the same way.
double nearestPixel(double coordinate) { return std::floor(coordinate + 0.5 + hair); }

struct Span {
  float first;
  float last;
};

// Where to sample a cut along one axis, as fractions of the image. `drawn` is its length on the
// screen, negative when it is mirrored.
Span sampled(double start, double length, double imageLength, double drawn) {
  const auto fraction = [&](double pixel) {
    return static_cast<float>(std::clamp(pixel / imageLength, 0.0, 1.0));
  };
  if (std::abs(drawn) != length) return {fraction(start + 0.5), fraction(start + length - 0.5)};
  // SDL's software renderer truncates these back to pixels, and must not fall short of any.
  return {fraction(start + std::copysign(hair, drawn)), fraction(start + length + hair)};
}

void setPaint(SDL_Renderer* sdl, SDL_Texture* texture, const engine::Paint& paint) {
  const SDL_BlendMode blending = paint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (!texture) {
    SDL_SetRenderDrawBlendMode(sdl, blending);
    return;
  }
  SDL_SetTextureBlendMode(texture, blending);
  const SDL_ScaleMode wanted = paint.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_ScaleMode current = wanted;
  SDL_GetTextureScaleMode(texture, &current);
  if (current != wanted) SDL_SetTextureScaleMode(texture, wanted);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& sdl, const Device& device, AssetFolder& assets,
                         engine::System& system)
    : sdl_(&sdl), device_(device), assets_(assets), system_(system) {
  prepareToDrawPictures();
}

// The first picture drawn makes the renderer build its code for drawing pictures, which can take
// a whole frame. A clear triangle drawn now, before the first frame, keeps the logo from
// stuttering as it appears.
void SdlRenderer::prepareToDrawPictures() {
  const Uint32 clear = 0;
  const OwnedTexture speck(
      SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
  if (!speck || SDL_UpdateTexture(speck.get(), nullptr, &clear, sizeof clear) != 0) return;
  setPaint(sdl_, speck.get(), {});
  constexpr float reach = 64;
  const std::array<SDL_Vertex, 3> triangle{{
      {{0, 0}, {}, {0, 0}},
      {{reach, 0}, {}, {1, 0}},
      {{0, reach}, {}, {0, 1}},
  }};
  SDL_RenderGeometry(sdl_, speck.get(), triangle.data(), triangle.size(), nullptr, 0);
  SDL_RenderFlush(sdl_);
}

void SdlRenderer::drawFrame(engine::Director& director, SDL_Texture* canvas) {
  if (!director.isCrossFading()) overlay_.reset();
  clear(canvas);
  director.draw(*this);
}

void SdlRenderer::clear(SDL_Texture* target) {
  const Stopwatch stopwatch(timeInSdl_);
  SDL_SetRenderTarget(sdl_, target);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(sdl_);
}

OwnedTexture SdlRenderer::makeCanvas() const {
  OwnedTexture canvas(SDL_CreateTexture(sdl_, frameFormat, SDL_TEXTUREACCESS_TARGET,
                                        device_.pixelWidth(), device_.pixelHeight()));
  SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeLinear);
  return canvas;
}

std::unique_ptr<engine::Image> SdlRenderer::decodePicture(const std::string& path) {
  std::unique_ptr<engine::Image> image;
  // SDL's decoder doesn't notice the end of a file, and may read its last chunk for ever.
  if (assets_.isWholePicture(path)) {
    const std::filesystem::path file = assets_.fileOf(path);
    OwnedSurface picture = pngs_.read(file);
    const Stopwatch stopwatch(timeInSdl_);
    if (!picture) picture.reset(IMG_Load(file.c_str()));
    image = upload(std::move(picture));
  }
  if (!image) assets_.reportUnusable(path);
  return image;
}

std::unique_ptr<engine::Image> SdlRenderer::renderText(const std::string& text,
                                                       const std::string& font, double pixelSize) {
  const Stopwatch stopwatch(timeInSdl_);
  auto image = upload(fonts_.render(text, font, pixelSize));
  if (!image) system_.log("Could not set \"" + text + "\" in " + font);
  return image;
}

// Left to itself, SDL would first convert every picture to its favourite format.
std::unique_ptr<engine::Image> SdlRenderer::upload(OwnedSurface surface) const {
  if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return nullptr;
  OwnedTexture texture(SDL_CreateTexture(sdl_, surface->format->format, SDL_TEXTUREACCESS_STATIC,
                                         surface->w, surface->h));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) != 0) {
    return nullptr;
  }
  const Size size{static_cast<double>(surface->w), static_cast<double>(surface->h)};
  return std::make_unique<SdlImage>(std::move(texture), size);
}

void SdlRenderer::draw(std::span<const engine::Quad> quads, const engine::Paint& paint) {
  const auto* image = static_cast<const SdlImage*>(paint.image);
  vertices_.clear();
  for (const engine::Quad& quad : quads) addQuad(quad, image ? image->size : Size{1, 1});
  if (vertices_.empty()) return;

  const Stopwatch stopwatch(timeInSdl_);
  SDL_Texture* texture = image ? image->texture.get() : nullptr;
  setPaint(sdl_, texture, paint);
  SDL_RenderGeometry(sdl_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                     0);
}

void SdlRenderer::addQuad(const engine::Quad& quad, Size imageSize) {
  const Size frame = device_.pixels();
  Corners corners = quad.corners;
  for (Vec2& corner : corners) {
    corner = corner * device_.pixelsPerPoint();
    corner.y = frame.height - corner.y;
  }
  if (liesOutside(corners, frame)) return;

  Vec2 drawn;  // stays zero for a turned quad, which is never a plain copy
  if (isUpright(corners)) {
    for (Vec2& corner : corners) corner = {nearestPixel(corner.x), nearestPixel(corner.y)};
    drawn = corners[2] - corners[0];
  }
  const Span u = sampled(quad.source.x, quad.source.width, imageSize.width, drawn.x);
  const Span v = sampled(quad.source.y, quad.source.height, imageSize.height, drawn.y);
  const std::array<SDL_FPoint, 4> samples{
      {{u.first, v.first}, {u.last, v.first}, {u.last, v.last}, {u.first, v.last}}};
  const SDL_Color colour{quad.colour.red, quad.colour.green, quad.colour.blue, quad.colour.alpha};
  // Clockwise from the top left on the screen, however the picture is mirrored: only then does
  // SDL's software renderer see a rectangle and copy it exactly.
  for (std::size_t i : {0, 1, 2, 0, 2, 3}) {
    if (drawn.x < 0) i = acrossFrom[i];
    if (drawn.y < 0) i = aboveOrBelow[i];
    vertices_.push_back(
        {{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)}, colour, samples[i]});
  }
}

void SdlRenderer::drawTranslucent(double opacity, const std::function<void()>& drawScene) {
  if (!overlay_) overlay_ = makeCanvas();
  SDL_Texture* frame = SDL_GetRenderTarget(sdl_);
  clear(overlay_.get());
  drawScene();

  const Stopwatch stopwatch(timeInSdl_);
  SDL_SetRenderTarget(sdl_, frame);
  SDL_SetTextureBlendMode(overlay_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(overlay_.get(), static_cast<Uint8>(std::lround(opacity * engine::opaque)));
  SDL_RenderCopy(sdl_, overlay_.get(), nullptr, nullptr);
}

}  // namespace desktop
