// The three screens that the desktop can stand in for.
#pragma once

#include <array>
#include <string_view>

#include "engine/platform.h"

namespace desktop {

struct Device {
  std::string_view name;
  engine::Display display;
  std::string_view assetSet;  // its folder among the stand-in assets

  constexpr double pixelsPerPoint() const { return display.offersHighResolution ? 2 : 1; }
  constexpr engine::Size pixels() const { return display.points * pixelsPerPoint(); }
  constexpr int pixelWidth() const { return static_cast<int>(pixels().width); }
  constexpr int pixelHeight() const { return static_cast<int>(pixels().height); }
};

inline constexpr Device tablet{"tablet", {{1024, 768}, false}, "full"};
inline constexpr Device phone{"phone", {{480, 320}, true}, "full"};
inline constexpr Device phoneLow{"phone-low", {{480, 320}, false}, "half"};
inline constexpr std::array devices{tablet, phone, phoneLow};

}  // namespace desktop
