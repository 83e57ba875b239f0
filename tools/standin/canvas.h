// A terse drawing vocabulary over Cairo. A canvas is a cheap value: a place to draw, seen through a
// transform. It makes shapes, and a shape is painted by chained calls:
//
//     c.circle(40, 40, 30).solid(gold);
//     flower(c.at(120, 90, 0.5, 15), pink);  // there, at half size, leaning right
//
// y runs downward, angles are degrees and turn clockwise.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standin/palette.h"

namespace standin {

struct Point {
  double x = 0, y = 0;
};
using Points = std::vector<Point>;

constexpr double lerp(double from, double to, double t) { return from + (to - from) * t; }
// Rises smoothly from 0 to 1 while t goes from `from` to `to`.
double ramp(double t, double from = 0, double to = 1);
// 0 at both ends of t's way from 0 to 1, and 1 in the middle.
double arch(double t);
// A sine that goes once round while t goes from 0 to 1.
double wave(double t);
// The point at that distance from the origin; 0 degrees is straight up.
Point polar(double distance, double degrees);

// Scatters things the same way in every build.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761U + 1) {}
  double operator()(double low, double high);

 private:
  std::uint32_t state_;
};

class Shape;

class Canvas {
 public:
  static constexpr double outline = 3;

  Canvas(cairo_t* cairo, double width, double height);

  double w, h;  // of the picture or cell; transforms leave them as they are

  Canvas at(double x, double y, double scale = 1, double degrees = 0) const;
  Canvas at(Point p, double scale = 1, double degrees = 0) const;
  Canvas centre(double scale = 1, double degrees = 0) const;
  Canvas foot(double scale = 1, double degrees = 0) const;  // the middle of the lower edge
  Canvas scaled(double x, double y) const;
  Canvas turned(double degrees) const { return at(0, 0, 1, degrees); }
  Canvas mirrored() const { return scaled(-1, 1); }
  Canvas faded(double opacity) const;  // each shape on its own; see also group()

  Shape all() const;
  Shape rect(double x, double y, double width, double height, double radius = 0) const;
  Shape circle(double x, double y, double radius) const;
  Shape oval(double x, double y, double radiusX, double radiusY) const;
  Shape arc(double x, double y, double radius, double fromDegrees, double toDegrees) const;
  Shape star(double x, double y, double outer, double inner, int tips = 5) const;
  Shape line(const Points& points) const;    // open, with corners
  Shape poly(const Points& points) const;    // closed, with corners
  Shape curve(const Points& points) const;   // open, smooth, through the points
  Shape blob(const Points& points) const;    // closed, smooth, through the points
  Shape path(const std::string& svg) const;  // SVG's absolute M, L, Q, C and Z
  Shape text(double x, double y, double size, const std::string& words) const;  // centred there

  void glow(double x, double y, double radius, Color color) const;
  // Fades all that `paint` draws as one, so that overlapping shapes don't show through.
  void group(double opacity, const std::function<void()>& paint) const;

 private:
  friend class Shape;
  cairo_t* begin() const;
  Shape spline(const Points& points, bool closed) const;

  cairo_t* cairo_;
  cairo_matrix_t matrix_{};
  double opacity_ = 1;
};

// A path that waits to be painted, any number of times.
class Shape {
 public:
  const Shape& fill(Color color) const;
  const Shape& stroke(Color color, double width = Canvas::outline) const;
  // Filled and outlined: the look of characters and of things to touch. Scenery is only filled.
  const Shape& solid(Color color, double width = Canvas::outline) const;
  // An outlined stroke, for limbs, stems and ropes.
  const Shape& tube(Color color, double width) const;
  const Shape& gradient(Color top, Color bottom) const;
  const Shape& erase() const;
  // Keeps what `paint` draws inside the shape.
  const Shape& clip(const std::function<void()>& paint) const;

 private:
  friend class Canvas;
  explicit Shape(const Canvas& canvas);
  cairo_t* trace() const;
  cairo_t* trace(Color color) const;

  Canvas canvas_;
  std::shared_ptr<cairo_path_t> path_;
};

}  // namespace standin
