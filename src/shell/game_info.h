// The device model. The game is laid out in design units for a screen of 1024 by 768 points; on
// any other screen every design length is halved.
#pragma once

#include "engine/node.h"
#include "shell/codes.h"

namespace zibble {

inline constexpr Size designScreen{1024, 768};

enum class DeviceType { Unknown = 0, Tablet = 1, Phone = 2 };

class GameInfo {
 public:
  static GameInfo& shared();

  DeviceType getdeviceType() const { return deviceType_; }
  void setdeviceType(DeviceType type) { deviceType_ = type; }

 private:
  DeviceType deviceType_ = DeviceType::Unknown;
};

inline bool isTablet() { return GameInfo::shared().getdeviceType() == DeviceType::Tablet; }
inline bool isPhone() { return GameInfo::shared().getdeviceType() == DeviceType::Phone; }

// A design length in points.
inline double ZQConvertPoint(double length) { return isPhone() ? length / 2 : length; }
// A length that was laid out for the phone, in points.
inline double ZQConvertSize(double length) { return isTablet() ? length * 2 : length; }

// Design measures in points.
inline Vec2 design(Vec2 point) { return point * ZQConvertPoint(1); }
inline Vec2 design(double x, double y) { return design(Vec2{x, y}); }
inline Size design(Size size) { return size * ZQConvertPoint(1); }
inline Rect design(Rect rect) { return rect * ZQConvertPoint(1); }

// Which point of a sprite a design point stands for.
enum class Alignment { TopLeft = 0, Centre = 1, Top = 2, Left = 3 };

// The position for a centred sprite, given a design point measured from its parent's top-left
// corner with y down. A parent without a picture or colour of its own stands for the window.
Vec2 convertPosition(const Node& parent, Vec2 point, const Node& sprite, Alignment alignment);

}  // namespace zibble
