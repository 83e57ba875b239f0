// The tower room's doorway, which both of its stages draw, and the sun stone that Zibble digs up in
// the shaft and sets into the room's wall.
#pragma once

#include "standin/canvas.h"

namespace standin {

// Stands on the origin.
inline Shape archway(Canvas c, double width, double height) {
  Points outline{{-width / 2, 0}};
  for (int degrees = -90; degrees <= 90; degrees += 5) {
    const Point p = polar(width / 2, degrees);
    outline.push_back({p.x, p.y - height + width / 2});
  }
  outline.push_back({width / 2, 0});
  return c.poly(outline);
}

inline void doorway(Canvas c) {
  archway(c, 196, 226).solid(stone.lighter(0.2));
  archway(c, 156, 206).gradient(indigo.darker(0.6), indigo);
}

inline Shape sunRays(Canvas c) { return c.star(0, 0, 48, 34, 10); }

inline void sunStone(Canvas c) {
  sunRays(c).solid(orange.mix(gold, 0.5));
  c.circle(0, 0, 29).solid(yellow, 2);
  for (const double x : {-11, 11}) c.arc(x, -1, 5, -70, 70).stroke(ink, 2.5);
  c.arc(0, 3, 12, 130, 230).stroke(ink, 2.5);
}

}  // namespace standin
