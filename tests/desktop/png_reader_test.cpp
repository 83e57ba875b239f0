// The quick reader of the game's own kind of PNG file, against libpng as the writer and SDL's
// reader as the judge.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <functional>

#include "desktop/png_reader.h"
#include "support/scratch_folder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using support::ScratchFolder;

constexpr std::size_t side = 24;
constexpr std::size_t rowBytes = side * 4;
// A chunk is framed by its length and type before and its check after.
constexpr std::size_t lengthAndType = 8;
// Twelve bytes in all: four of length, four of type and four of check. The length counts the data
// alone.
constexpr std::size_t chunkFrame = lengthAndType + 4;
constexpr std::size_t signatureSize = 8;

// Pixels that change in every direction, so that each filter has something to do.
std::vector<unsigned char> chart() {
  std::vector<unsigned char> pixels;
  pixels.reserve(side * rowBytes);
  for (std::size_t y = 0; y < side; ++y) {
    for (std::size_t x = 0; x < side; ++x) {
      // Each value fits a byte, so the cast loses nothing: the largest are 23 * 11 = 253, 23 * 7 =
      // 161, 250 and 255.
      for (const std::size_t value : {x * 11, y * 7, (x * y) % 251, 255 - x * y % 97}) {
        pixels.push_back(static_cast<unsigned char>(value));
      }
    }
  }
  return pixels;
}

// The defaults describe the kind that PngReader takes, and a test changes one field to get a file
// of another kind.
struct Encoding {
  int filters = PNG_ALL_FILTERS;
  int colourType = PNG_COLOR_TYPE_RGBA;
  int interlace = PNG_INTERLACE_NONE;
};

std::string encode(const std::vector<unsigned char>& rgba, Encoding encoding) {
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &file,
      [](png_structp writer, png_bytep bytes, png_size_t count) {
        static_cast<std::string*>(png_get_io_ptr(writer))
            ->append(reinterpret_cast<char*>(bytes), count);
      },
      nullptr);
  png_set_IHDR(png, info, side, side, 8, encoding.colourType, encoding.interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, encoding.filters);
  png_write_info(png, info);
  // The chart has four bytes a pixel whatever the colour type, so for RGB libpng is told to drop
  // the fourth of each.
  if (encoding.colourType == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0, PNG_FILLER_AFTER);
  std::vector<png_bytep> rows;
  rows.reserve(side);
  for (std::size_t y = 0; y < side; ++y) rows.push_back(const_cast<png_bytep>(&rgba[y * rowBytes]));
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

// The cast to unsigned char matters where char is signed: a byte of 0x80 would otherwise spread
// ones over the higher bits. Bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < 4; ++i)
    number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  return number;
}

std::string inBigEndian(std::uint32_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
          static_cast<char>(number >> 8), static_cast<char>(number)};
}

// Where the first chunk of a type starts.
std::size_t chunkAt(const std::string& file, const std::string& type) {
  // Steps from chunk to chunk by the lengths they state, without looking at their checks. A header
  // of 13 bytes at 8 leads to 8 + 12 + 13 = 33. The place given is that of the length, four bytes
  // before the type.
  for (std::size_t at = signatureSize; at + lengthAndType <= file.size();
       at += chunkFrame + bigEndian(file, at)) {
    if (file.compare(at + 4, 4, type) == 0) return at;
  }
  throw std::logic_error("no chunk " + type);
}

// Only the first chunk of the type is read, so the tests that take the pixels this way rely on
// their lying in a single IDAT.
std::string dataOf(const std::string& file, const std::string& type) {
  const std::size_t at = chunkAt(file, type);
  return file.substr(at + lengthAndType, bigEndian(file, at));
}

// The check covers the type and the data but not the length. As it is worked out afresh, a chunk
// with altered data still passes it, and the reader has to refuse the file for what the data say.
std::string chunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  return inBigEndian(data.size()) + body +
         inBigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

// Puts other chunks in the place of the first of a type.
std::string withChunks(std::string file, const std::string& type, const std::string& chunks) {
  const std::size_t at = chunkAt(file, type);
  return file.replace(at, chunkFrame + bigEndian(file, at), chunks);
}

std::string withData(const std::string& file, const std::string& type, const std::string& data) {
  return withChunks(file, type, chunk(type, data));
}

// The rows as they are stored, each after its filter's byte.
std::string filteredRows(const std::string& file) {
  const std::string compressed = dataOf(file, "IDAT");
  // 24 rows of 1 + 96 bytes make 2328. With no place given for the actual size, libdeflate
  // succeeds only if the data fill the buffer exactly.
  std::string rows(side * (1 + rowBytes), '\0');
  const Owned<libdeflate_decompressor, libdeflate_free_decompressor> inflater(
      libdeflate_alloc_decompressor());
  EXPECT_EQ(libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(),
                                       rows.data(), rows.size(), nullptr),
            LIBDEFLATE_SUCCESS);
  return rows;
}

std::string compressed(const std::string& rows) {
  const Owned<libdeflate_compressor, libdeflate_free_compressor> deflater(
      libdeflate_alloc_compressor(6));
  // The buffer starts at the largest size the result could have and is then cut to what was
  // written.
  std::string data(libdeflate_zlib_compress_bound(deflater.get(), rows.size()), '\0');
  data.resize(
      libdeflate_zlib_compress(deflater.get(), rows.data(), rows.size(), data.data(), data.size()));
  return data;
}

// Goes by the pitch, as a surface's rows may be padded, and copies only the four bytes of each
// pixel, so that surfaces of different pitch compare equal.
std::vector<unsigned char> pixelsOf(const SDL_Surface& surface) {
  std::vector<unsigned char> pixels;
  const auto* row = static_cast<const unsigned char*>(surface.pixels);
  for (int y = 0; y < surface.h; ++y, row += surface.pitch) {
    pixels.insert(pixels.end(), row, row + std::ptrdiff_t{surface.w} * 4);
  }
  return pixels;
}

std::vector<unsigned char> readBySdl(const fs::path& file) {
  const OwnedSurface read(IMG_Load(file.c_str()));
  // SDL's reader may give another pixel format, so both sides are brought to bytes in the order
  // red, green, blue, alpha.
  const OwnedSurface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
  return pixelsOf(*rgba);
}

TEST(PngReader, UndoesEachFilter) {
  const ScratchFolder folder;
  PngReader reader;
  // The single filters force the same one on each row, while PNG_ALL_FILTERS lets libpng choose
  // row by row. One reader serves for all of them, so anything it keeps between files is tried
  // too.
  for (const int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG,
                           PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
    folder.write("chart.png", encode(chart(), {.filters = filter}));
    const OwnedSurface read = reader.read(folder.path() / "chart.png");
    ASSERT_NE(read, nullptr) << filter;
    EXPECT_EQ(SDL_PIXELFORMAT_RGBA32, read->format->format);
    EXPECT_EQ(pixelsOf(*read), chart()) << filter;
  }
}

TEST(PngReader, ReadsEveryStandInPictureAsSdlDoes) {
  PngReader reader;
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(ZIBBLE_ASSETS)) {
    if (entry.path().extension() != ".png") continue;
    ++pictures;
    const OwnedSurface read = reader.read(entry.path());
    ASSERT_NE(read, nullptr) << entry.path();
    EXPECT_EQ(pixelsOf(*read), readBySdl(entry.path())) << entry.path();
  }
  // Without this the test would pass on a folder with no pictures in it.
  EXPECT_GT(pictures, 800);
}

// Those of another kind are for SDL's reader, and damaged ones are refused, however they lie.
TEST(PngReader, LeavesOtherKindsAndDamagedFilesAlone) {
  const std::string good = encode(chart(), {});
  const std::string header = dataOf(good, "IHDR");
  constexpr std::size_t widthAndHeight = 8;
  // Width and height are the first eight bytes of the header. The rest of it stays, and the check
  // is made to match.
  const auto withSize = [&](std::uint32_t width, std::uint32_t height) {
    return withData(good, "IHDR",
                    inBigEndian(width) + inBigEndian(height) + header.substr(widthAndHeight));
  };
  std::string badFilter = filteredRows(good);
  // Each stored row takes 97 bytes, so this is the filter byte of the sixth, at 485. PNG defines
  // filters 0 to 4.
  badFilter[5 * (1 + rowBytes)] = 5;
  std::string flippedCheck = good;
  // The chunk's start, its frame and its data add up to its end, so one less is the last byte of
  // the check.
  flippedCheck[chunkAt(good, "IDAT") + chunkFrame + dataOf(good, "IDAT").size() - 1] ^= 1;
  const std::string compressedPixels = dataOf(good, "IDAT");
  const std::size_t half = compressedPixels.size() / 2;
  // PNG lets the pixels be split over several IDAT chunks only if these follow one another. With
  // nothing between, the file is good; with a note between, it isn't.
  const auto inTwoChunks = [&](const std::string& between) {
    return withChunks(good, "IDAT",
                      chunk("IDAT", compressedPixels.substr(0, half)) + between +
                          chunk("IDAT", compressedPixels.substr(half)));
  };
  // The signature's 8 bytes, the chunk frame's 12 and the header's 13.
  constexpr std::size_t afterHeader = 33;
  const auto withChunkAfterHeader = [&](const std::string& type) {
    return std::string(good).insert(afterHeader, chunk(type, "?"));
  };

  // A capital first letter marks a chunk that a reader must understand, so ZZZZ is refused where
  // tEXt is skipped. Cutting 20 bytes takes the closing chunk of 12, then the check and four bytes
  // of the pixels. The overlong chunk starts at 33, and its end in 32 bits would wrap round to 29,
  // inside the file. Taking six bytes off the pixels removes zlib's four-byte checksum and two
  // bytes more.
  const std::vector<std::pair<const char*, std::string>> files{
      {"without alpha", encode(chart(), {.colourType = PNG_COLOR_TYPE_RGB})},
      {"interlaced", encode(chart(), {.interlace = PNG_INTERLACE_ADAM7})},
      {"not a picture", "\x89PNG\r\n\x1a\nand then some words"},
      {"cut off", good.substr(0, good.size() - 20)},
      {"a wrong check", flippedCheck},
      {"a chunk longer than the file",
       good.substr(0, afterHeader) + inBigEndian(0xfffffff0) + "IDAT" + "data"},
      {"an unknown chunk that must be understood", withChunkAfterHeader("ZZZZ")},
      {"a chunk type that is not a word", withChunkAfterHeader("z-z!")},
      {"pixels in two runs", inTwoChunks(chunk("tEXt", "a note"))},
      {"an unknown filter", withData(good, "IDAT", compressed(badFilter))},
      {"pixels that don't add up",
       withData(good, "IDAT", compressedPixels.substr(0, compressedPixels.size() - 6))},
      {"more rows than there are", withSize(side, side + 1)},
      {"a vast size", withSize(16384, 16384)},
      {"a size beyond any", withSize(side, 16385)},
      {"no size", withSize(0, side)},
  };
  const ScratchFolder folder;
  // The same reader goes through all the files, so a refusal must leave it fit to read the good
  // ones at the end.
  PngReader reader;
  for (const auto& [name, bytes] : files) {
    folder.write("picture.png", bytes);
    EXPECT_EQ(reader.read(folder.path() / "picture.png"), nullptr) << name;
  }
  EXPECT_EQ(reader.read(folder.path() / "absent.png"), nullptr);
  // After all that, and with notes and pixels in two chunks, it still reads.
  for (const std::string& bytes : {good, inTwoChunks(""), withChunkAfterHeader("tEXt")}) {
    folder.write("picture.png", bytes);
    const OwnedSurface read = reader.read(folder.path() / "picture.png");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(pixelsOf(*read), chart());
  }
}

}  // namespace
}  // namespace desktop
