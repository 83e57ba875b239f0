// The small value types of the plane. Lengths are points and y runs up, unless a comment says
// otherwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
  constexpr Size operator/(double divisor) const { return {width / divisor, height / divisor}; }

  // The point that lies these fractions of the way across and up.
  constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Vec2 centre() const { return at({0.5, 0.5}); }
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Rect operator*(double factor) const {
    return {x * factor, y * factor, width * factor, height * factor};
  }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

  // Edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
};

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;
};

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Takes points from one node's coordinates into another's.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Transform placing(Vec2 origin, Vec2 scale, double clockwiseDegrees) {
    if (clockwiseDegrees == 0) return {{scale.x, 0}, {0, scale.y}, origin};
    const double sine = std::sin(radians(clockwiseDegrees));
    const double cosine = std::cos(radians(clockwiseDegrees));
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, origin};
  }

  constexpr Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }

  // The transform that applies `inner` first, then this one.
  constexpr Transform operator*(const Transform& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }
};

}  // namespace engine
