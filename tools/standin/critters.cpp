/*
 * Draws one small face in three spirits from a mirrored eye and cheek and a single mouth.
 */
#include "standin/critters.h"

namespace standin {

void littleFace(Canvas c, Spirits spirits) {
  for (const Canvas& side : {c, c.mirrored()}) {
    side.oval(26, 11, 7, 4.5).fill(pink.alpha(0.8));
    if (spirits == Spirits::Awake) {
      side.oval(16, 0, 4.5, 6).fill(ink);
      side.circle(15, -2, 1.6).fill(white);
    } else {
      // The control point bows the lid: down to 3.5 asleep, up to -2.5 when delighted.
      side.path(spirits == Spirits::Asleep ? "M10 0 Q16 7 22 0" : "M10 2 Q16 -7 22 2").stroke(ink);
    }
  }
  if (spirits == Spirits::Delighted) {
    c.path("M-8 9 Q0 26 8 9 Z").fill(ink);
  } else {
    c.path("M-6 11 Q0 17 6 11").stroke(ink);
  }
}

}  // namespace standin
