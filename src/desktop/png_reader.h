// A quick reader for the one kind of PNG file that the game's pictures are: eight bits of red,
// green, blue and alpha, not interlaced. A hero's sheets are read again for each reaction, and
// this reads one in less than half the time that the general reader takes. It also decodes into
// memory that it keeps for the next picture, so a large one costs no fresh pages.
#pragma once

#include <libdeflate.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "desktop/sdl.h"

namespace desktop {

class PngReader {
 public:
  // Null if the file is of another kind or damaged. The surface lends the reader's memory, so it
  // must be gone before the next read.
  OwnedSurface read(const std::filesystem::path& file);

 private:
  struct Header {
    int width;
    int height;
  };

  void letGoOfLargeBuffers();
  bool readFile(const std::filesystem::path& file);
  // Gathers the compressed pixels from the chunks up to the closing one, each checked.
  std::optional<Header> readChunks();
  bool unfilter(Header header);

  std::vector<unsigned char> file_;
  std::vector<unsigned char> compressed_;
  std::vector<unsigned char> pixels_;
  std::vector<unsigned char> noRowAbove_;  // for the first row's filter
  Owned<libdeflate_decompressor, libdeflate_free_decompressor> inflater_{
      libdeflate_alloc_decompressor()};
};

}  // namespace desktop
