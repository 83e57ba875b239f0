/*
 * Builds paths on a shared Cairo context and paints them. The transforming methods return changed
 * copies of a canvas, so a move or a fade touches only what is drawn through the copy. A shape
 * method calls begin() to set its canvas's matrix and drop the old path, adds its outline, and
 * wraps a copy of the result in a Shape. Painting goes through trace(), which lays that copy down
 * again under the same matrix, so shapes can be painted later and in any order.
 */
#include "standin/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace standin {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double radians(double degrees) { return degrees * pi / 180; }

// Cairo stops drawing for good once it meets a transform that cannot be inverted.
double invertible(double scale) { return std::abs(scale) < 1e-3 ? 1e-3 : scale; }

// Uses up the pattern: the context takes its own reference in cairo_set_source, so the caller's
// can be dropped here. The path to fill must already be laid down.
void useGradient(cairo_t* cairo, cairo_pattern_t* pattern, Color from, Color to, double opacity) {
  cairo_pattern_add_color_stop_rgba(pattern, 0, from.r, from.g, from.b, from.a * opacity);
  cairo_pattern_add_color_stop_rgba(pattern, 1, to.r, to.g, to.b, to.a * opacity);
  cairo_set_source(cairo, pattern);
  cairo_pattern_destroy(pattern);
}

// Cairo has only cubic curves. The same curve results when each control point lies two thirds of
// the way from an end to the quadratic's control: from 0 with the control at 30, that is 20. Needs
// a current point to start from.
void quadraticTo(cairo_t* cairo, Point control, Point to) {
  Point from;
  cairo_get_current_point(cairo, &from.x, &from.y);
  constexpr double pull = 2.0 / 3;
  cairo_curve_to(cairo, lerp(from.x, control.x, pull), lerp(from.y, control.y, pull),
                 lerp(to.x, control.x, pull), lerp(to.y, control.y, pull), to.x, to.y);
}

}  // namespace

// The slope is 0 at both ends, so motion starts and stops gently. ramp(3, 2, 6) has x = 0.25 and
// gives 0.0625 * 2.5 = 0.15625. The two bounds must differ, as their difference is the divisor.
double ramp(double t, double from, double to) {
  const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double arch(double t) { return std::sin(pi * std::clamp(t, 0.0, 1.0)); }

double wave(double t) { return std::sin(2 * pi * t); }

// Up is negative y, hence the minus: polar(10, 90) is (10, 0), to the right.
Point polar(double distance, double degrees) {
  return {distance * std::sin(radians(degrees)), -distance * std::cos(radians(degrees))};
}

double Dice::operator()(double low, double high) {
  // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The low 8 bits of such a
  // generator vary least and are dropped; the other 24, divided by 2^24, give a fraction from 0 to
  // just below 1.
  state_ = state_ * 1664525U + 1013904223U;
  return lerp(low, high, (state_ >> 8) / double{1 << 24});
}

Canvas::Canvas(cairo_t* cairo, double width, double height) : w(width), h(height), cairo_(cairo) {
  // Starts from the transform already on the context, so a cell's offset and scale stay part of
  // every canvas derived from this one.
  cairo_get_matrix(cairo, &matrix_);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
}

Canvas Canvas::at(double x, double y, double scale, double degrees) const {
  Canvas moved = *this;
  // Each call puts its step before those already in the matrix, so a point is scaled, then turned,
  // then moved: at(100, 50, 2) takes (10, 0) to (120, 50).
  cairo_matrix_translate(&moved.matrix_, x, y);
  cairo_matrix_rotate(&moved.matrix_, radians(degrees));
  return moved.scaled(scale, scale);
}

Canvas Canvas::at(Point p, double scale, double degrees) const {
  return at(p.x, p.y, scale, degrees);
}

Canvas Canvas::centre(double scale, double degrees) const {
  return at(w / 2, h / 2, scale, degrees);
}

Canvas Canvas::foot(double scale, double degrees) const { return at(w / 2, h, scale, degrees); }

Canvas Canvas::scaled(double x, double y) const {
  Canvas stretched = *this;
  cairo_matrix_scale(&stretched.matrix_, invertible(x), invertible(y));
  return stretched;
}

Canvas Canvas::faded(double opacity) const {
  Canvas paler = *this;
  // Fades multiply: 0.5 within 0.5 leaves 0.25.
  paler.opacity_ *= opacity;
  return paler;
}

cairo_t* Canvas::begin() const {
  cairo_set_matrix(cairo_, &matrix_);
  cairo_new_path(cairo_);
  return cairo_;
}

// Reaches past the edges, which a halved picture would otherwise leave half covered.
Shape Canvas::all() const { return rect(-2, -2, w + 4, h + 4); }

Shape Canvas::rect(double x, double y, double width, double height, double radius) const {
  cairo_t* cairo = begin();
  // A larger radius would make the corners overlap: a 40 by 20 rectangle with radius 15 gets 10.
  const double r = std::min({radius, width / 2, height / 2});
  if (r <= 0) {
    cairo_rectangle(cairo, x, y, width, height);
    return Shape(*this);
  }
  // Cairo joins each arc to the end of the last with a straight line, which makes the sides.
  cairo_arc(cairo, x + width - r, y + r, r, -pi / 2, 0);
  cairo_arc(cairo, x + width - r, y + height - r, r, 0, pi / 2);
  cairo_arc(cairo, x + r, y + height - r, r, pi / 2, pi);
  cairo_arc(cairo, x + r, y + r, r, pi, 1.5 * pi);
  cairo_close_path(cairo);
  return Shape(*this);
}

Shape Canvas::circle(double x, double y, double radius) const { return oval(x, y, radius, radius); }

// Traces a unit circle under a stretched matrix, then puts the canvas's own matrix back before the
// path is copied. The stretch so shapes the path alone, and a later stroke has the same width all
// round.
Shape Canvas::oval(double x, double y, double radiusX, double radiusY) const {
  cairo_arc(at(x, y).scaled(radiusX, radiusY).begin(), 0, 0, 1, 0, 2 * pi);
  cairo_close_path(cairo_);
  cairo_set_matrix(cairo_, &matrix_);
  return Shape(*this);
}

Shape Canvas::arc(double x, double y, double radius, double fromDegrees, double toDegrees) const {
  // Cairo counts angles from the right, this class from the top.
  cairo_arc(begin(), x, y, radius, radians(fromDegrees - 90), radians(toDegrees - 90));
  return Shape(*this);
}

Shape Canvas::star(double x, double y, double outer, double inner, int tips) const {
  Points corners;
  for (int i = 0; i < 2 * tips; ++i) {
    // Even corners are tips. With 5 tips a corner comes every 36 degrees, the first straight up.
    const Point p = polar(i % 2 ? inner : outer, 180.0 * i / tips);
    corners.push_back({x + p.x, y + p.y});
  }
  return poly(corners);
}

Shape Canvas::line(const Points& points) const {
  cairo_t* cairo = begin();
  // Without a current point the first line_to only moves there.
  for (const Point p : points) cairo_line_to(cairo, p.x, p.y);
  return Shape(*this);
}

Shape Canvas::poly(const Points& points) const {
  // trace() leaves the open path current on the context, where it is closed and then copied anew.
  cairo_close_path(line(points).trace());
  return Shape(*this);
}

Shape Canvas::curve(const Points& points) const { return spline(points, false); }

Shape Canvas::blob(const Points& points) const { return spline(points, true); }

// A Catmull-Rom spline.
Shape Canvas::spline(const Points& points, bool closed) const {
  const int n = static_cast<int>(points.size());
  // Gives the neighbours beyond the ends: a closed spline wraps round, so -1 is the last point,
  // while an open one repeats its end point.
  const auto point = [&](int i) { return points[closed ? (i + n) % n : std::clamp(i, 0, n - 1)]; };
  cairo_t* cairo = begin();
  // An empty list throws here, before point() is ever called.
  cairo_move_to(cairo, points.at(0).x, points.at(0).y);
  for (int i = 0; i < (closed ? n : n - 1); ++i) {
    const Point a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
    // The control points follow the line between each end's two neighbours. With a, b, c and d at
    // x = 0, 6, 12 and 18, they lie at 8 and 10.
    cairo_curve_to(cairo, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                   c.y - (d.y - b.y) / 6, c.x, c.y);
  }
  if (closed) cairo_close_path(cairo);
  return Shape(*this);
}

Shape Canvas::path(const std::string& svg) const {
  cairo_t* cairo = begin();
  std::istringstream in(svg);
  const auto read = [&] {
    Point p;
    if (!(in >> p.x >> p.y)) throw std::invalid_argument("bad path: " + svg);
    return p;
  };
  // Every command needs its own letter: in "M 1 2 3 4 5" the 3 is taken for a verb and the path is
  // refused.
  for (char verb = 0; in >> verb;) {
    if (verb == 'Z') {
      cairo_close_path(cairo);
      continue;
    }
    const Point a = read();
    switch (verb) {
      case 'M': cairo_move_to(cairo, a.x, a.y); break;
      case 'L': cairo_line_to(cairo, a.x, a.y); break;
      case 'Q': quadraticTo(cairo, a, read()); break;
      case 'C': {
        // Separate declarations fix the order of reading, which function arguments would not.
        const Point b = read(), c = read();
        cairo_curve_to(cairo, a.x, a.y, b.x, b.y, c.x, c.y);
        break;
      }
      default: throw std::invalid_argument("bad path: " + svg);
    }
  }
  return Shape(*this);
}

Shape Canvas::text(double x, double y, double size, const std::string& words) const {
  cairo_t* cairo = begin();
  cairo_select_font_face(cairo, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo, words.c_str(), &extents);
  constexpr double capitalHeight = 0.69;
  // Across, the ink itself is centred, so the bearing is taken off. Down, the height of capitals
  // counts instead of the words' own extents, so the baseline does not depend on the letters: at
  // size 100 it is 34.5 below y.
  cairo_move_to(cairo, x - extents.x_bearing - extents.width / 2, y + size * capitalHeight / 2);
  cairo_text_path(cairo, words.c_str());
  return Shape(*this);
}

void Canvas::glow(double x, double y, double radius, Color color) const {
  cairo_t* cairo = circle(x, y, radius).trace();
  useGradient(cairo, cairo_pattern_create_radial(x, y, 0, x, y, radius), color, color.alpha(0),
              opacity_);
  cairo_fill(cairo);
}

void Canvas::group(double opacity, const std::function<void()>& paint) const {
  // Sends drawing on this context to a temporary surface, which is then painted once at the given
  // opacity.
  cairo_push_group(cairo_);
  paint();
  cairo_pop_group_to_source(cairo_);
  cairo_paint_with_alpha(cairo_, opacity);
}

// Cairo returns the copy in the coordinates of the current matrix, so that must be the canvas's
// own at this moment. Copies of a Shape share the path, and the last one frees it.
Shape::Shape(const Canvas& canvas)
    : canvas_(canvas), path_(cairo_copy_path(canvas.cairo_), cairo_path_destroy) {}

// Filling and stroking use up the context's path, so each painting call starts with a fresh one.
cairo_t* Shape::trace() const {
  cairo_t* cairo = canvas_.begin();
  cairo_append_path(cairo, path_.get());
  return cairo;
}

cairo_t* Shape::trace(Color color) const {
  cairo_t* cairo = trace();
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a * canvas_.opacity_);
  return cairo;
}

const Shape& Shape::fill(Color color) const {
  cairo_fill(trace(color));
  return *this;
}

const Shape& Shape::stroke(Color color, double width) const {
  cairo_t* cairo = trace(color);
  cairo_set_line_width(cairo, width);
  cairo_stroke(cairo);
  return *this;
}

const Shape& Shape::solid(Color color, double width) const {
  return fill(color).stroke(color.darker(0.7), width);
}

const Shape& Shape::tube(Color color, double width) const {
  // The dark stroke goes first and the coloured one covers its middle: width 10 lies on 16, which
  // leaves 3 on each side.
  return stroke(color.darker(0.7), width + 2 * Canvas::outline).stroke(color, width);
}

const Shape& Shape::gradient(Color top, Color bottom) const {
  cairo_t* cairo = trace();
  Point from, to;
  // Measures the path so that the colours span exactly the shape's height.
  cairo_path_extents(cairo, &from.x, &from.y, &to.x, &to.y);
  useGradient(cairo, cairo_pattern_create_linear(0, from.y, 0, to.y), top, bottom,
              canvas_.opacity_);
  cairo_fill(cairo);
  return *this;
}

const Shape& Shape::erase() const {
  cairo_t* cairo = trace();
  cairo_set_operator(cairo, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cairo);
  // The operator belongs to the shared context; left at CLEAR, later shapes would erase too.
  cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
  return *this;
}

const Shape& Shape::clip(const std::function<void()>& paint) const {
  cairo_t* cairo = trace();
  // A clip can only narrow the one in force, so the state is saved and restored to bring back the
  // wider one, such as the cell's.
  cairo_save(cairo);
  cairo_clip(cairo);
  paint();
  cairo_restore(cairo);
  return *this;
}

}  // namespace standin
