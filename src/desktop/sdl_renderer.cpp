#include "desktop/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {
namespace {

using engine::Size;
using engine::Vec2;
using Corners = SdlRenderer::Corners;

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
  mutable bool drawn = false;  // or made ready to draw
};

// The picture's top edge runs across the screen, and its left edge down or up it.
bool isUpright(const Corners& corners) {
  return std::abs(corners[0].y - corners[1].y) < hair &&
         std::abs(corners[0].x - corners[3].x) < hair;
}

// Turned by a quarter either way: its top edge runs up or down the screen.
bool isSideways(const Corners& corners) {
  return std::abs(corners[0].x - corners[1].x) < hair &&
         std::abs(corners[0].y - corners[3].y) < hair;
}

bool liesOutside(const Corners& corners, Size frame) {
  const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vec2::y);
  return right.x <= 0 || left.x >= frame.width || bottom.y <= 0 || top.y >= frame.height;
}

// Centred pictures often lie on half pixels; the hair rounds all of them the same way.
double nearestPixel(double coordinate) { return std::floor(coordinate + 0.5 + hair); }
Vec2 onWholePixel(Vec2 point) { return {nearestPixel(point.x), nearestPixel(point.y)}; }

constexpr double quarterTurn = 90;  // clockwise
constexpr Uint8 unchanged = 255;    // a texture's colour and alpha when they multiply nothing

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

// The renderer builds its code for drawing pictures as it draws the first, and has built it once
// more in its fifth draw. It builds more for a picture whose sides are powers of two, and for one
// whose sides are not, like the logo's. Any of that can take a whole frame, and a picture that
// fades in is first drawn as it begins to show. So a clear speck of either kind is drawn five
// times now, before the first frame, and the logo and the first scenes don't stutter then.
void SdlRenderer::prepareToDrawPictures() {
  constexpr int draws = 5;
  for (const int side : {1, 3}) {
    const std::vector<Uint32> clear(static_cast<std::size_t>(side * side));
    const OwnedTexture speck(
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side));
    const int pitch = side * static_cast<int>(sizeof(Uint32));
    if (!speck || SDL_UpdateTexture(speck.get(), nullptr, clear.data(), pitch) != 0) return;
    for (int draw = 0; draw < draws; ++draw) {
      drawClearTriangle(speck.get(), {});
      SDL_RenderFlush(sdl_);  // or SDL would join them into one draw
    }
  }
}

// Its corners have no colour, so it changes no pixel with either blending.
void SdlRenderer::drawClearTriangle(SDL_Texture* texture, const engine::Paint& paint) {
  setPaint(sdl_, texture, paint);
  constexpr float reach = 64;
  const std::array<SDL_Vertex, 3> triangle{{
      {{0, 0}, {}, {0, 0}},
      {{reach, 0}, {}, {1, 0}},
      {{0, reach}, {}, {0, 1}},
  }};
  SDL_RenderGeometry(sdl_, texture, triangle.data(), triangle.size(), nullptr, 0);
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
  if (!image) {
    system_.log("Could not set \"" + text + "\" in " + font);
    return image;
  }
  // A label sets its text as it is first drawn, mostly in the frame that builds its scene, though
  // it may show only later, as it fades in. Drawn clear now, with the paint of every label, the
  // text has the renderer build any new code for its size in that frame.
  auto& ready = static_cast<SdlImage&>(*image);
  ready.drawn = true;
  drawClearTriangle(ready.texture.get(), {});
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
  SDL_Texture* texture = image ? image->texture.get() : nullptr;
  const Size imageSize = image ? image->size : Size{1, 1};
  vertices_.clear();
  bool shown = false;
  for (const engine::Quad& quad : quads) {
    const Corners corners = onScreen(quad.corners);
    if (liesOutside(corners, device_.pixels())) continue;
    shown = true;
    if (texture && isSideways(corners)) {
      drawVertices(texture, paint);
      copySideways(texture, paint, quad, corners);
    } else {
      addQuad(quad, corners, imageSize);
    }
  }
  drawVertices(texture, paint);
  // The renderer may build new code for a picture of another size, format or sampling, which can
  // take several frames' time. A room's pieces beyond the screen are first drawn as the stage
  // loads, and are drawn clear then, so that the view can later scroll to them without a stutter.
  if (image && !std::exchange(image->drawn, true) && !shown) {
    const Stopwatch stopwatch(timeInSdl_);
    drawClearTriangle(texture, paint);
  }
}

Corners SdlRenderer::onScreen(const Corners& points) const {
  Corners corners = points;
  for (Vec2& corner : corners) {
    corner = corner * device_.pixelsPerPoint();
    corner.y = device_.pixels().height - corner.y;
  }
  return corners;
}

void SdlRenderer::drawVertices(SDL_Texture* texture, const engine::Paint& paint) {
  if (vertices_.empty()) return;
  const Stopwatch stopwatch(timeInSdl_);
  setPaint(sdl_, texture, paint);
  SDL_RenderGeometry(sdl_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                     0);
  vertices_.clear();
}

void SdlRenderer::addQuad(const engine::Quad& quad, Corners corners, Size imageSize) {
  Vec2 drawn;  // stays zero for a turned quad, which is never a plain copy
  if (isUpright(corners)) {
    for (Vec2& corner : corners) corner = onWholePixel(corner);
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

// SDL's software renderer takes any two triangles that make an axis-aligned rectangle for a plain
// copy, which loses a quarter turn, and draws the others a pixel astray. So a picture turned by a
// quarter is copied turned, which every renderer does pixel for pixel at the picture's own size:
// mirrored as need be, then turned clockwise about a pivot that lands it on the rectangle that its
// corners make.
void SdlRenderer::copySideways(SDL_Texture* texture, const engine::Paint& paint,
                               const engine::Quad& quad, Corners corners) {
  for (Vec2& corner : corners) corner = onWholePixel(corner);
  const Vec2 across = corners[1] - corners[0];  // the picture's top edge, upward or downward
  const Vec2 down = corners[3] - corners[0];    // its left edge, leftward or rightward
  const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vec2::y);
  const SDL_FRect upright{static_cast<float>(left.x), static_cast<float>(top.y),
                          static_cast<float>(std::abs(across.y)),
                          static_cast<float>(std::abs(down.x))};
  const SDL_FPoint pivot{upright.h / 2, upright.h / 2};
  const int flip = (across.y < 0 ? SDL_FLIP_HORIZONTAL : 0) | (down.x > 0 ? SDL_FLIP_VERTICAL : 0);
  const auto pixel = [](double coordinate) { return static_cast<int>(std::lround(coordinate)); };
  const engine::Rect& source = quad.source;
  const SDL_Rect cut{pixel(source.x), pixel(source.y),
                     pixel(source.x + source.width) - pixel(source.x),
                     pixel(source.y + source.height) - pixel(source.y)};
  const engine::Colour& colour = quad.colour;
  const Stopwatch stopwatch(timeInSdl_);
  setPaint(sdl_, texture, paint);
  SDL_SetTextureColorMod(texture, colour.red, colour.green, colour.blue);
  SDL_SetTextureAlphaMod(texture, colour.alpha);
  SDL_RenderCopyExF(sdl_, texture, &cut, &upright, quarterTurn, &pivot,
                    static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(texture, unchanged, unchanged, unchanged);
  SDL_SetTextureAlphaMod(texture, unchanged);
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
