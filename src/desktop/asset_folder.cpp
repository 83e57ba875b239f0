/*
 * Reads the size of PNG pictures and the contents of property lists, and remembers which assets
 * could not be used. picturePixelSize and propertyList return nothing on failure and pass the path
 * to reportUnusable, while isWholePicture leaves reporting to its caller. A size comes from the
 * first 24 bytes alone, so a picture that is cut off further on still has one; isWholePicture
 * walks the chunks to find that out.
 */
#include "desktop/asset_folder.h"

#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {

// A PNG file opens with its signature and its header chunk, whose first fields are the size.
constexpr std::string_view pngOpening{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
constexpr std::size_t pngSignatureSize = 8;
constexpr std::size_t pngNumberSize = 4;
// No graphics card takes more, and decoding such a picture could use up the memory.
constexpr double longestPictureSide = 16'384;

// A double holds any four-byte number exactly: the bytes 0, 0, 4, 0 give 4 * 256 = 1024. Without
// the cast, bytes from 0x80 up would count as negative where char is signed.
double bigEndian(std::string_view bytes) {
  double number = 0;
  for (const char byte : bytes) number = number * 256 + static_cast<unsigned char>(byte);
  return number;
}

std::optional<engine::Size> sizeInPngHeader(const std::filesystem::path& png) {
  std::string header(pngOpening.size() + 2 * pngNumberSize, '\0');
  std::ifstream file(png, std::ios::binary);
  if (!file.read(header.data(), std::ssize(header)) || !header.starts_with(pngOpening)) {
    return std::nullopt;
  }
  const std::string_view numbers = std::string_view(header).substr(pngOpening.size());
  const engine::Size size{bigEndian(numbers.substr(0, pngNumberSize)),
                          bigEndian(numbers.substr(pngNumberSize))};
  const auto isPossible = [](double side) { return side > 0 && side <= longestPictureSide; };
  if (!isPossible(size.width) || !isPossible(size.height)) return std::nullopt;
  return size;
}

template <typename T>
using Malloced = std::unique_ptr<T, decltype([](void* memory) { std::free(memory); })>;
using Plist = std::unique_ptr<void, decltype([](plist_t list) { plist_free(list); })>;

void addProperty(engine::PropertyList& list, const char* key, plist_t value) {
  if (plist_get_node_type(value) == PLIST_REAL) {
    plist_get_real_val(value, &list.numbers[key]);
  } else if (plist_get_node_type(value) == PLIST_UINT) {
    std::uint64_t bits = 0;
    plist_get_uint_val(value, &bits);
    // libplist passes a negative integer as the same 64 bits without a sign, so -1 arrives as 2^64
    // - 1 and the signed cast turns it back.
    list.numbers[key] = static_cast<double>(static_cast<std::int64_t>(bits));
  } else if (plist_get_node_type(value) == PLIST_STRING) {
    list.strings[key] = plist_get_string_ptr(value, nullptr);
  }
}

engine::PropertyList propertiesOf(plist_t dictionary) {
  plist_dict_iter iterator = nullptr;
  plist_dict_new_iter(dictionary, &iterator);
  // The iterator and the keys are the caller's to free, but the values still belong to the
  // dictionary.
  const Malloced<void> ownedIterator(iterator);

  engine::PropertyList list;
  while (true) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(dictionary, iterator, &key, &value);
    const Malloced<char> ownedKey(key);
    if (!value) return list;
    addProperty(list, key, value);
  }
}

}  // namespace

std::optional<engine::Size> AssetFolder::picturePixelSize(const std::string& path) {
  const auto size = sizeInPngHeader(fileOf(path));
  if (!size) reportUnusable(path);
  return size;
}

std::optional<engine::PropertyList> AssetFolder::propertyList(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(fileOf(path), std::ios::binary).rdbuf();
  const std::string bytes = contents.str();

  plist_t parsed = nullptr;
  plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &parsed);
  const Plist root(parsed);
  // A missing or empty file leaves `parsed` null, whose type is PLIST_NONE, so it ends here too.
  if (plist_get_node_type(parsed) != PLIST_DICT) {
    reportUnusable(path);
    return std::nullopt;
  }
  return propertiesOf(parsed);
}

// A chunk is the length of its data, its name, the data and a checksum.
bool AssetFolder::isWholePicture(const std::string& path) const {
  std::ifstream file(fileOf(path), std::ios::binary);
  file.ignore(pngSignatureSize);
  std::string head(2 * pngNumberSize, '\0');
  while (file.read(head.data(), std::ssize(head))) {
    if (head.ends_with("IEND")) return true;
    const double length = bigEndian(std::string_view(head).substr(0, pngNumberSize));
    // Skips the data and the checksum, so 13 bytes of data move on by 17. A length beyond the end
    // of the file makes the next read fail, and the answer is false.
    file.ignore(static_cast<std::streamsize>(length + pngNumberSize));
  }
  return false;
}

void AssetFolder::reportUnusable(const std::string& path) {
  if (unusable_.insert(path).second) system_.log("Missing or damaged asset: " + path);
}

}  // namespace desktop
