// Painting in a room's own coordinates, so that scenery lines up with the game's position tables
// and the tiles of one scene meet. The origin is the room's lower-left corner and y still runs
// downward: what the game places at (612, 712) is painted at (612, -712).
#pragma once

#include "standin/catalogue.h"

namespace standin {

// The room as seen through a picture whose lower-left corner the game places at `corner`.
inline Canvas roomBehind(Canvas c, Point corner) { return c.at(-corner.x, c.h + corner.y); }

// Paints the part of `scene` that such a picture covers.
inline Painter partOf(const Painter& scene, Point corner) {
  return [=](Canvas c) { scene(roomBehind(c, corner)); };
}

}  // namespace standin
