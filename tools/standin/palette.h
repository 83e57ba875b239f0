// Colours: the type, the few that the whole game shares, and one palette for each place.
#pragma once

#include <array>
#include <cstdint>

namespace standin {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  constexpr Color mix(Color to, double t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  constexpr Color lighter(double t = 0.3) const { return mix({1, 1, 0.97, a}, t); }
  // Shadows lean towards plum rather than black, which keeps them warm.
  constexpr Color darker(double t = 0.2) const { return mix({0.15, 0.08, 0.22, a}, t); }
  constexpr Color alpha(double opacity) const { return {r, g, b, a * opacity}; }
};

constexpr Color rgb(std::uint32_t hex) {
  return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

constexpr Color ink = rgb(0x33224a), white = rgb(0xffffff);
constexpr Color cream = rgb(0xfff6e0), pink = rgb(0xff9db5), gold = rgb(0xffc940);
constexpr Color wood = rgb(0xc48a55), stone = rgb(0xa5a3b5), steel = rgb(0x9fb4c7);
constexpr Color water = rgb(0x62c6f2), leafGreen = rgb(0x62b957);

// The colours of the skills. Violet is Zibble's own.
constexpr Color red = rgb(0xf0504f), orange = rgb(0xff9636), yellow = rgb(0xffdc4a);
constexpr Color green = rgb(0x52c462), blue = rgb(0x459df0), indigo = rgb(0x4c56c0);
constexpr Color violet = rgb(0xa375ec);
// In the order of the skill ids.
constexpr std::array<Color, 7> rainbow{red, orange, yellow, green, blue, indigo, violet};

struct Palette {
  Color sky;      // the top of the backdrop
  Color horizon;  // the bottom of the backdrop
  Color far;      // distant scenery
  Color ground;   // what Zibble walks on
  Color soil;     // what lies under it
  Color plant;
  Color accent;
};

constexpr Palette room{rgb(0xf6dcb8), rgb(0xfbecd2), rgb(0xe8c39c), rgb(0xd29c68),
                       rgb(0x9a6846), rgb(0x7dbb78), rgb(0x4fb3ad)};
constexpr Palette field{rgb(0x8fd3f4), rgb(0xe9f8ea), rgb(0xb2dfb4), rgb(0x8fce66),
                        rgb(0xb98a5c), rgb(0x55a855), rgb(0xffd45c)};
constexpr Palette garden{rgb(0xffd3b8), rgb(0xfff3d4), rgb(0xbcd9ae), rgb(0x74bf78),
                         rgb(0x94684e), rgb(0x3f9a68), rgb(0xff86a6)};
constexpr Palette cave{rgb(0x23304e), rgb(0x35506c), rgb(0x2e4260), rgb(0x77849f),
                       rgb(0x474e6e), rgb(0x4fc0a0), rgb(0x8ef0e0)};
constexpr Palette shaft{rgb(0x6b4a48), rgb(0x3e2c3c), rgb(0x563c42), rgb(0xc0916a),
                        rgb(0x86604e), rgb(0x86b85c), rgb(0xffc56b)};

}  // namespace standin
