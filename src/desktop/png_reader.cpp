#include "desktop/png_reader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace desktop {
namespace {

constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t numberSize = 4;
constexpr std::size_t chunkFrame = 3 * numberSize;  // length, type and check
constexpr std::size_t headerSize = 13;
constexpr int eightBits = 8;
constexpr int redGreenBlueAlpha = 6;
constexpr std::size_t bytesPerPixel = 4;
// Far beyond any picture of the game. A renderer may take less, and then refuses the picture.
constexpr std::uint32_t longestSide = 16384;
// Memory kept between reads, for each buffer: enough for a picture of 2048 by 2048 pixels.
constexpr std::size_t keptBytes = std::size_t{16} * 1024 * 1024;
// No deflate stream grows more than this, so a header that claims more lies.
constexpr std::size_t mostGrowth = 1032;
// A file larger than this is left to the general reader, which doesn't hold it whole.
constexpr std::uintmax_t largestFile = std::uintmax_t{64} * 1024 * 1024;

std::uint32_t bigEndian(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

bool isType(const unsigned char* type, const char (&name)[5]) {
  return std::memcmp(type, name, numberSize) == 0;
}

bool isLetter(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// A chunk that a reader must understand has a capital first letter.
bool isCritical(const unsigned char* type) { return type[0] >= 'A' && type[0] <= 'Z'; }

void letGoIfLarge(std::vector<unsigned char>& buffer) {
  if (buffer.capacity() > keptBytes) buffer = {};
}

unsigned char paeth(int left, int above, int aboveLeft) {
  const int towardsLeft = std::abs(above - aboveLeft);
  const int towardsAbove = std::abs(left - aboveLeft);
  const int towardsBoth = std::abs(left + above - 2 * aboveLeft);
  if (towardsLeft <= towardsAbove && towardsLeft <= towardsBoth) return left;
  return towardsAbove <= towardsBoth ? above : aboveLeft;
}

// Undoes a row's filter. `in` may lie a few bytes after `out` in the same memory: each byte is
// read before anything is written over it. `above` is the row above, already undone.
bool undoFilter(int filter, const unsigned char* in, unsigned char* out, const unsigned char* above,
                std::size_t length) {
  constexpr std::size_t b = bytesPerPixel;
  switch (filter) {
    case 0: std::memmove(out, in, length); return true;
    case 1:
      for (std::size_t x = 0; x < length; ++x) out[x] = in[x] + (x < b ? 0 : out[x - b]);
      return true;
    case 2:
      for (std::size_t x = 0; x < length; ++x) out[x] = in[x] + above[x];
      return true;
    case 3:
      for (std::size_t x = 0; x < length; ++x) {
        out[x] = in[x] + ((x < b ? 0 : out[x - b]) + above[x]) / 2;
      }
      return true;
    case 4:
      for (std::size_t x = 0; x < length; ++x) {
        out[x] = in[x] + (x < b ? above[x] : paeth(out[x - b], above[x], above[x - b]));
      }
      return true;
    default: return false;
  }
}

}  // namespace

OwnedSurface PngReader::read(const std::filesystem::path& file) {
  // A picture far larger than the game's keeps its memory only until the next read, and a damaged
  // file that claims to be one keeps none.
  letGoOfLargeBuffers();
  if (!inflater_ || !readFile(file)) return nullptr;
  const std::optional<Header> header = readChunks();
  if (!header || !unfilter(*header)) {
    letGoOfLargeBuffers();
    return nullptr;
  }
  return OwnedSurface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels_.data(), header->width, header->height, eightBits * bytesPerPixel,
      header->width * static_cast<int>(bytesPerPixel), SDL_PIXELFORMAT_RGBA32));
}

void PngReader::letGoOfLargeBuffers() {
  letGoIfLarge(file_);
  letGoIfLarge(compressed_);
  letGoIfLarge(pixels_);
}

bool PngReader::readFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > largestFile) return false;
  file_.resize(size);
  std::ifstream stream(file, std::ios::binary);
  return static_cast<bool>(
      stream.read(reinterpret_cast<char*>(file_.data()), static_cast<std::streamsize>(size)));
}

std::optional<PngReader::Header> PngReader::readChunks() {
  if (file_.size() < signature.size() ||
      !std::equal(signature.begin(), signature.end(), file_.begin())) {
    return std::nullopt;
  }
  std::optional<Header> header;
  bool pixelsHaveBegun = false;
  bool pixelsHaveEnded = false;
  compressed_.clear();
  for (std::size_t at = signature.size();;) {
    if (file_.size() - at < chunkFrame) return std::nullopt;
    const std::uint32_t length = bigEndian(&file_[at]);
    if (length > file_.size() - at - chunkFrame) return std::nullopt;
    const unsigned char* type = &file_[at + numberSize];
    const unsigned char* data = type + numberSize;
    if (!std::all_of(type, data, isLetter) ||
        libdeflate_crc32(0, type, numberSize + length) != bigEndian(data + length)) {
      return std::nullopt;
    }
    if (!header) {
      // The first chunk must describe a picture of this reader's kind.
      if (!isType(type, "IHDR") || length != headerSize) return std::nullopt;
      const std::uint32_t width = bigEndian(data);
      const std::uint32_t height = bigEndian(data + numberSize);
      const bool sizeFits =
          width > 0 && height > 0 && width <= longestSide && height <= longestSide;
      // After the size: bits a channel, colour type, then compression, filtering and interlacing,
      // all three of which are 0 here.
      const unsigned char* kind = data + 2 * numberSize;
      const bool ofThisKind = kind[0] == eightBits && kind[1] == redGreenBlueAlpha &&
                              kind[2] == 0 && kind[3] == 0 && kind[4] == 0;
      if (!sizeFits || !ofThisKind) return std::nullopt;
      header = Header{static_cast<int>(width), static_cast<int>(height)};
    } else if (isType(type, "IDAT")) {
      // The compressed pixels must come in one run of chunks.
      if (pixelsHaveEnded) return std::nullopt;
      pixelsHaveBegun = true;
      compressed_.insert(compressed_.end(), data, data + length);
    } else if (isType(type, "IEND")) {
      return header;
    } else if (isCritical(type) && !isType(type, "PLTE")) {
      return std::nullopt;
    } else {
      pixelsHaveEnded = pixelsHaveBegun;
    }
    at += chunkFrame + length;
  }
}

bool PngReader::unfilter(Header header) {
  const auto width = static_cast<std::size_t>(header.width);
  const auto height = static_cast<std::size_t>(header.height);
  const std::size_t rowLength = width * bytesPerPixel;
  const std::size_t filteredSize = height * (1 + rowLength);
  if (filteredSize > compressed_.size() * mostGrowth) return false;

  // The rows are undone in place, each moved up over the filter bytes of those before it.
  pixels_.resize(filteredSize);
  std::size_t inflated = 0;
  if (libdeflate_zlib_decompress(inflater_.get(), compressed_.data(), compressed_.size(),
                                 pixels_.data(), filteredSize, &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != filteredSize) {
    return false;
  }
  noRowAbove_.assign(rowLength, 0);
  unsigned char* pixels = pixels_.data();
  for (std::size_t y = 0; y < height; ++y) {
    const unsigned char* filtered = pixels + y * (1 + rowLength);
    const unsigned char* above = y == 0 ? noRowAbove_.data() : pixels + (y - 1) * rowLength;
    if (!undoFilter(filtered[0], filtered + 1, pixels + y * rowLength, above, rowLength)) {
      return false;
    }
  }
  return true;
}

}  // namespace desktop
