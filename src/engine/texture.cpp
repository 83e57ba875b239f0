/*
 * Decodes pictures on first use and shares one texture per path, through a strong reference that
 * can be dropped and a weak one that finds the texture again while something else holds it.
 */
#include "engine/texture.h"

namespace engine {

const Image* Texture::image(Renderer& renderer) {
  if (!decoded_ && pixelSize_ != Size{}) image_ = renderer.decodePicture(path_);
  // Set after a failure too, so a damaged picture isn't decoded again at every draw.
  decoded_ = true;
  return image_.get();
}

std::shared_ptr<Texture> TextureCache::load(const std::string& path) {
  Entry& entry = entries_[path];
  entry.held = entry.alive.lock();
  if (!entry.held) {
    entry.held = std::make_shared<Texture>(path, assets_.picturePixelSize(path).value_or(Size{}));
    entry.alive = entry.held;
  }
  return entry.held;
}

void TextureCache::drop(const std::string& path) {
  if (const auto found = entries_.find(path); found != entries_.end()) found->second.held.reset();
}

void TextureCache::purge() {
  for (auto& [path, entry] : entries_) entry.held.reset();
  std::erase_if(entries_, [](const auto& entry) { return entry.second.alive.expired(); });
}

}  // namespace engine
