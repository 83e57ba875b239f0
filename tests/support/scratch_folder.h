// A temporary folder that goes with the test, and files to put in it.
#pragma once

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "desktop/sdl.h"
#include "engine/geometry.h"
#include "engine/require.h"

namespace support {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "zibble-XXXXXX";
    // mkdtemp() replaces the six X's in the buffer itself, so the name must be a writable string
    // and holds the real path only afterwards.
    engine::require(mkdtemp(name.data()) != nullptr, "there is no room for a scratch folder");
    path_ = name;
  }
  // The destructor deletes the folder, so a copy would take it away from the other owner.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    // With an error code, a failed removal is ignored rather than thrown out of a destructor.
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

  std::string read(const std::string& name) const {
    std::ostringstream bytes;
    // A file that can't be opened reads as an empty string, just like an empty one.
    bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return bytes.str();
  }

  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

  // A PNG file, with pixels counted from the top-left corner.
  void paint(const std::string& name, int width, int height,
             const std::function<engine::Colour(int x, int y)>& colourAt) const {
    const desktop::OwnedSurface picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32));
    auto* pixels = static_cast<engine::Colour*>(picture->pixels);
    // Rows follow each other without padding at four bytes a pixel. With a width of 3, i = 4 is x
    // = 1, y = 1.
    for (int i = 0; i < width * height; ++i) pixels[i] = colourAt(i % width, i / width);
    IMG_SavePNG(picture.get(), (path_ / name).c_str());
  }

 private:
  std::filesystem::path path_;
};

}  // namespace support
