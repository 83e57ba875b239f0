// Pictures and their cache. A texture knows its size from the start and is decoded when it is
// first drawn. Sprites and animations own their textures, so emptying the cache never takes one
// from under them, and a picture that is still alive is never read again.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/platform.h"

namespace engine {

class Texture {
 public:
  Texture(std::string path, Size pixelSize) : path_(std::move(path)), pixelSize_(pixelSize) {}

  const std::string& path() const { return path_; }
  // Empty if the picture is missing.
  Size pixelSize() const { return pixelSize_; }

  bool isSmooth() const { return smooth_; }
  void setSmooth(bool smooth) { smooth_ = smooth; }

  // Null if the picture is missing or damaged.
  const Image* image(Renderer& renderer);

 private:
  std::string path_;
  Size pixelSize_;
  bool smooth_ = true;
  bool decoded_ = false;
  std::unique_ptr<Image> image_;
};

// One cut of a texture. Both measures are pixels.
struct Frame {
  std::shared_ptr<Texture> texture;
  Rect cut;     // from the picture's top-left corner, y down; may reach outside the picture
  Vec2 offset;  // moves the picture against its sprite, y up
};

class TextureCache {
 public:
  explicit TextureCache(Assets& assets) : assets_(assets) {}

  // Never null: a missing picture gives an empty texture.
  std::shared_ptr<Texture> load(const std::string& path);
  // The cache lets go of one picture, or of all.
  void drop(const std::string& path);
  void purge();

 private:
  struct Entry {
    std::shared_ptr<Texture> held;
    std::weak_ptr<Texture> alive;
  };

  Assets& assets_;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
