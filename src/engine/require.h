// A check for mistakes in our own code, which no player and no asset can cause. It holds in every
// build, so that tests stop at the mistake and not somewhere after it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace engine {

[[noreturn]] inline void fail(const char* mistake) {
  std::fprintf(stderr, "Programming error: %s\n", mistake);
  std::abort();
}

inline void require(bool condition, const char* mistake) {
  if (!condition) fail(mistake);
}

}  // namespace engine
