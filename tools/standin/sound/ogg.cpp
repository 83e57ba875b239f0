/*
 * Encodes samples with libsndfile, then patches the finished file so that its stream number is
 * fixed. writeOgg lets encode write and close the file, reads it back whole, has pinSerialNumber
 * change the pages in memory, and writes the bytes over the old ones. The patch keeps the length,
 * so nothing has to be cut off or moved.
 */
#include "standin/sound/ogg.h"

#include <sndfile.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <span>
#include <stdexcept>

namespace standin {
namespace {

// Offsets in the header of an Ogg page (RFC 3533).
constexpr size_t serialAt = 14;
constexpr size_t checksumAt = 22;
constexpr size_t segmentCountAt = 26;
constexpr size_t segmentSizesAt = 27;

void encode(const std::filesystem::path& file, const Samples& samples) {
  SF_INFO info{.samplerate = sampleRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_WRITE, &info),
                                                          sf_close);
  if (!sound) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
  double quality = 0.7;
  sf_command(sound.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  if (sf_write_float(sound.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
    throw std::runtime_error(file.string() + ": " + sf_strerror(sound.get()));
  }
}

// A CRC taken from the top bit down, starting at 0 and with no final inversion, as Ogg wants it.
uint32_t checksum(std::span<const uint8_t> page) {
  constexpr uint32_t polynomial = 0x04c11db7;
  uint32_t sum = 0;
  for (const uint32_t byte : page) {
    sum ^= byte << 24;
    for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? polynomial : 0);
  }
  return sum;
}

void putWord(std::span<uint8_t> page, size_t at, uint32_t word) {
  for (size_t i = 0; i < sizeof word; ++i) page[at + i] = word >> (8 * i);
}

// The encoder numbers its stream at random, and every page repeats that number under a checksum.
void pinSerialNumber(std::span<uint8_t> stream) {
  while (stream.size() > segmentSizesAt) {
    const size_t headerSize = segmentSizesAt + stream[segmentCountAt];
    if (headerSize > stream.size()) break;
    // The segment sizes add up to the page's body: two segments of 255 and 10 give a header of 29
    // bytes and a page of 294.
    const size_t size =
        std::accumulate(stream.begin() + segmentSizesAt, stream.begin() + headerSize, headerSize);
    if (size > stream.size()) break;
    const auto page = stream.first(size);
    putWord(page, serialAt, 1);
    // The sum covers the whole page with its own field at zero, so the serial number must be in
    // place before it is taken.
    putWord(page, checksumAt, 0);
    putWord(page, checksumAt, checksum(page));
    stream = stream.subspan(size);
  }
  if (!stream.empty()) throw std::runtime_error("an Ogg stream was cut short");
}

}  // namespace

void writeOgg(const std::filesystem::path& file, const Samples& samples) {
  encode(file, samples);
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
  pinSerialNumber(bytes);
  // Reading through stream buffer iterators sets no end-of-file flag on the stream, so seeking
  // back still works.
  stream.seekp(0).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace standin
