#include "shell/random.h"

#include <cstdint>
#include <random>

#include "engine/director.h"

namespace zibble {
namespace {

// The generator of lrand48(), kept to ourselves so that no library draws from it.
std::linear_congruential_engine<std::uint64_t, 0x5DEECE66D, 0xB, 1ULL << 48> generator;

}  // namespace

void seedRandomFromClock() {
  const auto seconds = engine::director().platform().system.secondsSinceEpoch();
  generator.seed(std::uint64_t{static_cast<std::uint32_t>(seconds)} << 16 | 0x330E);
}

int randomBelow(int bound) { return static_cast<int>(generator() >> 17) % bound; }

}  // namespace zibble
