// The nodes that show something: a cut of a picture, a rectangle of colour, a line of text.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// Anchored at its centre. Its size is that of its frame, even where the frame reaches outside the
// picture and draws nothing.
class Sprite : public Node {
 public:
  static std::shared_ptr<Sprite> create(const std::string& path);
  // `cut` is in points, from the picture's top-left corner with y down.
  static std::shared_ptr<Sprite> create(const std::string& path, Rect cut);

  explicit Sprite(const Frame& frame);

  const Frame& frame() const { return frame_; }
  void setFrame(const Frame& frame);
  Texture& texture() const { return *frame_.texture; }

  // A flip mirrors the sprite's own picture, not its children.
  void setFlipX(bool flipped) { flipX_ = flipped; }
  void setFlipY(bool flipped) { flipY_ = flipped; }

 private:
  void drawContent(Renderer& renderer, const Transform& transform) override;

  Frame frame_;
  bool flipX_ = false;
  bool flipY_ = false;
};

// Placed by its lower-left corner. The colour's alpha becomes the node's opacity.
class ColourLayer : public Node {
 public:
  ColourLayer(Colour colour, Size size);

 private:
  void drawContent(Renderer& renderer, const Transform& transform) override;

  Colour colour_;
};

// Placed by its centre.
class Label : public Node {
 public:
  Label(std::string text, std::string font, double pointSize, Colour colour)
      : text_(std::move(text)), font_(std::move(font)), pointSize_(pointSize), colour_(colour) {}

  const std::string& text() const { return text_; }

 private:
  void drawContent(Renderer& renderer, const Transform& transform) override;

  std::string text_;
  std::string font_;
  double pointSize_;
  Colour colour_;
  bool rendered_ = false;
  std::unique_ptr<Image> image_;
};

}  // namespace engine
