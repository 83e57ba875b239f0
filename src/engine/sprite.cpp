/*
 * Draws sprites, colour layers and labels, each through drawQuad, which maps two opposite corners
 * through the node's transform into a single quad. Pictures are measured in pixels and nodes in
 * points, so sprites and labels divide by pixelsPerPoint before drawing.
 */
#include "engine/sprite.h"

#include <algorithm>

#include "engine/director.h"

namespace engine {
namespace {

// Draws `source` so that its top-left and bottom-right corners land on the two points given.
void drawQuad(Renderer& renderer, const Transform& transform, Vec2 topLeft, Vec2 bottomRight,
              Rect source, Colour colour, int opacity, const Paint& paint) {
  if (opacity == 0) return;
  // Replaces the colour's own alpha, so the opacity passed in alone decides.
  colour.alpha = static_cast<std::uint8_t>(opacity);
  const Quad quad{{transform(topLeft), transform({bottomRight.x, topLeft.y}),
                   transform(bottomRight), transform({topLeft.x, bottomRight.y})},
                  source,
                  colour};
  renderer.draw({&quad, 1}, paint);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::create(const std::string& path) {
  const auto texture = director().textures().load(path);
  const Size size = texture->pixelSize();
  return std::make_shared<Sprite>(Frame{texture, {0, 0, size.width, size.height}});
}

std::shared_ptr<Sprite> Sprite::create(const std::string& path, Rect cut) {
  return std::make_shared<Sprite>(
      Frame{director().textures().load(path), cut * director().pixelsPerPoint()});
}

Sprite::Sprite(const Frame& frame) {
  setAnchor({0.5, 0.5});
  setFrame(frame);
}

void Sprite::setFrame(const Frame& frame) {
  frame_ = frame;
  setContentSize(frame.cut.size() / director().pixelsPerPoint());
}

void Sprite::drawContent(Renderer& renderer, const Transform& transform) {
  const Rect& cut = frame_.cut;
  const Size picture = texture().pixelSize();
  // Only the part of the cut inside the picture is drawn, because a quad's source must not reach
  // outside the image. A cut wholly outside, or a missing picture with its empty size, ends with
  // left >= right or top >= bottom.
  const double left = std::max(cut.x, 0.0);
  const double top = std::max(cut.y, 0.0);
  const double right = std::min(cut.x + cut.width, picture.width);
  const double bottom = std::min(cut.y + cut.height, picture.height);
  if (opacity() == 0 || left >= right || top >= bottom) return;
  const Image* image = texture().image(renderer);
  if (!image) return;

  const auto inSprite = [&](double pixelX, double pixelY) {
    // Turns picture pixels, y down, into sprite points, y up: with a cut at y 10 of height 20 and
    // no offset, row 10 maps to 20 and row 30 to 0. A flip moves the corners but not the source,
    // which mirrors the picture, offset included.
    Vec2 point = Vec2{pixelX - cut.x, cut.y + cut.height - pixelY} + frame_.offset;
    if (flipX_) point.x = cut.width - point.x;
    if (flipY_) point.y = cut.height - point.y;
    return point / director().pixelsPerPoint();
  };
  drawQuad(renderer, transform, inSprite(left, top), inSprite(right, bottom),
           {left, top, right - left, bottom - top}, {}, opacity(),
           {.image = image, .smooth = texture().isSmooth()});
}

ColourLayer::ColourLayer(Colour colour, Size size) : colour_(colour) {
  setContentSize(size);
  setOpacity(colour.alpha);
}

void ColourLayer::drawContent(Renderer& renderer, const Transform& transform) {
  const Size size = contentSize();
  drawQuad(renderer, transform, {0, size.height}, {size.width, 0}, {}, colour_, opacity(), {});
}

void Label::drawContent(Renderer& renderer, const Transform& transform) {
  const double pixelsPerPoint = director().pixelsPerPoint();
  // Rendered once, at device size: 12 points at 2 pixels a point ask for 24 pixels. rendered_ is
  // set after a failure too, so a failed text isn't tried again every frame.
  if (!rendered_) image_ = renderer.renderText(text_, font_, pointSize_ * pixelsPerPoint);
  rendered_ = true;
  if (!image_) return;

  const Size pixels = image_->pixelSize();
  const Vec2 half = pixels.centre() / pixelsPerPoint;
  drawQuad(renderer, transform, {-half.x, half.y}, {half.x, -half.y},
           {0, 0, pixels.width, pixels.height}, colour_, opacity(), {.image = image_.get()});
}

}  // namespace engine
