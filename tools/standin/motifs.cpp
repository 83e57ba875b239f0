/*
 * Draws the shared scenery, things and signs from fixed paths, laid from back to front so that
 * later shapes hide the joins of earlier ones. Larger motifs reuse smaller ones: `flower` calls
 * `leaf` and `blossom`, `pod` calls `leaf`, and `colourTag` calls `marble`. Callers place and size
 * a motif through the canvas they pass; only `hills` and `bubble` read the picture's own width and
 * height.
 */
#include "standin/motifs.h"

#include <algorithm>

namespace standin {

void cloud(Canvas c, Color color) {
  c.path(
       "M-36 22 C-56 22 -55 -4 -35 -4 C-36 -26 -4 -34 6 -15 C18 -26 38 -16 35 -1 "
       "C55 -2 55 22 36 22 Z")
      .fill(color);
}

void bush(Canvas c, Color color) {
  c.path("M-46 0 C-60 -22 -44 -42 -28 -38 C-24 -68 20 -70 26 -42 C48 -46 60 -20 46 0 Z")
      .gradient(color.lighter(0.12), color.darker(0.08));
}

void tree(Canvas c, Color crown) {
  // The trunk runs up to -100, well behind the crown, whose lower edge is near -72, so no gap
  // shows between them.
  c.path("M-13 0 Q-5 -40 -7 -100 L7 -100 Q5 -40 13 0 Z").fill(wood.mix(crown, 0.35).darker());
  c.path(
       "M-40 -78 C-76 -82 -74 -134 -46 -140 C-52 -206 44 -214 46 -146 C78 -136 74 -82 40 -78 "
       "Q0 -66 -40 -78 Z")
      .gradient(crown.lighter(0.15), crown.darker(0.1));
}

void grass(Canvas c, Color color) {
  c.path(
       "M-12 0 Q-13 -16 -24 -28 Q-8 -22 -4 -10 Q-5 -28 2 -40 Q7 -24 6 -10 Q12 -22 24 -26 "
       "Q14 -14 13 0 Z")
      .fill(color);
}

void hills(Canvas c, double top, double swell, int humps, Color color) {
  constexpr int steps = 160;
  // Starts with the two bottom corners, right then left, so that the ridge can run from left to
  // right and close the shape.
  Points outline{{c.w, c.h}, {0, c.h}};
  for (int i = 0; i <= steps; ++i) {
    const double t = 1.0 * i / steps;
    // Both waves must end where they began for the tiles to meet, which is why `humps` is a whole
    // number and the slower wave runs just once across. The weights add up to 1, so `swell` alone
    // sets the height.
    outline.push_back({c.w * t, top + swell * (0.7 * wave(t * humps) + 0.3 * wave(t + 0.3))});
  }
  c.poly(outline).fill(color);
}

void speckle(Canvas c, double width, double height, int count, double radius, Color color) {
  // The count is also the seed, so a picture comes out the same on every run, but changing the
  // count moves all the specks.
  Dice dice(count);
  for (int i = 0; i < count; ++i) {
    // Separate declarators fix the order of the draws; as arguments of one call, their order would
    // be up to the compiler.
    const double x = dice(0, width), y = dice(0, height), r = radius * dice(0.4, 1);
    c.oval(x, y, r, r * 0.75).fill(color);
  }
}

void leaf(Canvas c, Color color) {
  c.path("M0 0 C-42 -22 -30 -72 0 -100 C30 -72 42 -22 0 0 Z").solid(color);
  c.path("M0 -4 L0 -72 M0 -26 L-14 -42 M0 -40 L13 -55").stroke(color.darker(0.3));
}

void blossom(Canvas c, Color petals, int count) {
  for (int i = 0; i < count; ++i) c.turned(360.0 * i / count).oval(0, -28, 16, 20).solid(petals);
  // Drawn after the petals to cover their inner ends, which reach to 8 from the centre.
  c.circle(0, 0, 16).solid(gold);
  c.circle(-5, -5, 4).fill(gold.lighter(0.7));
}

void flower(Canvas c, Color petals) {
  c.path("M0 -4 Q-8 -45 0 -90").tube(leafGreen, 5);
  leaf(c.at(-2, -18, 0.42, 55));
  leaf(c.at(-4, -30, 0.36, -55));
  // The blossom hides the tip of the stem at -90. Its petals reach 48 * 0.72 = 35 above -94, which
  // makes the flower about 130 high.
  blossom(c.at(0, -94, 0.72), petals);
}

void mushroom(Canvas c, Color cap) {
  c.path("M-13 -52 Q-22 -2 -14 -2 L14 -2 Q22 -2 13 -52 Z").solid(cream);
  // The underside of the cap dips to -44 in the middle, over the top of the stalk at -52.
  const Shape top = c.path("M-48 -52 C-46 -112 46 -112 48 -52 Q0 -36 -48 -52 Z");
  top.solid(cap);
  for (const Point p : Points{{-24, -64}, {2, -81}, {25, -62}}) {
    c.oval(p.x, p.y, 9, 7).fill(cap.lighter(0.75));
  }
}

void rock(Canvas c, Color color) {
  c.path(
       "M-42 -2 Q-52 -6 -46 -26 L-32 -56 Q-26 -66 -12 -67 L16 -69 Q28 -68 34 -56 L47 -24 "
       "Q52 -4 40 -2 Z")
      .solid(color);
  c.path("M-32 -36 L-22 -54 L-4 -57").stroke(color.lighter(0.45), 5);
  c.path("M30 -14 L20 -24 L24 -36").stroke(color.darker(0.25));
}

void crystal(Canvas c, Color color) {
  // The upright shard comes last and at full size, in front of the two that lean.
  for (const double lean : {-32, 30, 0}) {
    const Canvas shard = c.at(lean * 0.4, -4, lean == 0 ? 1 : 0.66, lean);
    shard.path("M-12 0 L-18 -68 L0 -94 L18 -68 L12 0 Z").solid(color);
    shard.path("M-9 -4 L-14 -67 L0 -88 L0 -4 Z").fill(color.lighter(0.45));
  }
}

void drop(Canvas c, Color color) {
  c.path("M0 -48 C10 -26 33 -6 33 16 C33 58 -33 58 -33 16 C-33 -6 -10 -26 0 -48 Z").solid(color);
  c.arc(0, 15, 21, 220, 280).stroke(color.lighter(0.75), 6);
}

void marble(Canvas c, Color color) {
  c.circle(0, 0, 47).gradient(color.lighter(0.25), color.darker(0.12)).stroke(color.darker(0.7), 4);
  c.turned(-35).oval(0, -27, 16, 9).fill(white.alpha(0.8));
  c.arc(0, 0, 36, 110, 170).stroke(color.lighter(0.45), 5);
}

void heart(Canvas c, Color color) {
  c.path("M0 42 C-76 -8 -32 -66 0 -24 C32 -66 76 -8 0 42 Z").solid(color);
}

void pod(Canvas c, double open) {
  constexpr Color husk = rgb(0xbfe6a0);
  for (const double side : {-1, 1}) {
    // Mirroring before turning swings both halves outwards about the foot, 14 degrees each when
    // fully open.
    const Canvas half = c.scaled(side, 1).turned(14 * open);
    // The two seams have opposite signs because the left half is mirrored. At -250 the right edge
    // is at 14, and the left edge's -14 also lands at 14, so the teeth fit when the pod is shut.
    const std::string seam = side > 0 ? "L14 -250 L-12 -200 L14 -150 L-12 -100 L10 -50 Z"
                                      : "L-14 -250 L12 -200 L-14 -150 L12 -100 L-10 -50 Z";
    half.path("M0 0 C160 0 142 -180 84 -256 Q48 -300 0 -302 " + seam).solid(husk, 4);
    // Adding `side` to the heights keeps the dots from matching across the seam: the first is at
    // -178 on the right and -222 on the left.
    for (const Point p : Points{{62, -200 + 22 * side}, {84, -104 + 14 * side}, {44, -50}}) {
      half.circle(p.x, p.y, 17).fill(violet.lighter(0.35));
    }
    leaf(half.at(2, -300, 0.5, 50));
  }
}

void sparkle(Canvas c, Color color) {
  c.path("M0 -50 Q7 -7 50 0 Q7 7 0 50 Q-7 7 -50 0 Q-7 -7 0 -50 Z").fill(color);
}

void arrow(Canvas c, Color color) {
  c.path("M0 -46 L38 -2 L16 -2 L16 46 L-16 46 L-16 -2 L-38 -2 Z").solid(color, 4);
}

void hand(Canvas c) {
  c.path(
       "M-10 10 C-10 -2 10 -2 10 10 L10 36 Q20 28 26 40 Q36 34 41 46 Q53 43 53 58 Q54 80 42 92 "
       "L0 92 Q-14 80 -29 58 C-34 46 -20 42 -10 58 Z")
      .solid(white, 4);
  c.path("M10 36 L10 50 M26 40 L26 52 M41 46 L41 55").stroke(white.darker(0.5));
  // The cuff goes on last, over the lower edge of the hand at 92.
  c.rect(-5, 88, 52, 14, 6).solid(violet);
}

void colourTag(Canvas c, Color color) {
  // The tip is 62 below the origin, so place the tag that far above the thing it points at.
  c.path("M0 62 L-16 42 C-72 18 -50 -48 0 -48 C50 -48 72 18 16 42 Z").solid(cream, 5);
  marble(c.at(0, -3, 0.66), color);
}

// A strip below the bubble is kept for the trail. In a picture 200 by 100 it is 16 high, which
// leaves 84 for the bubble, and the canvas returned is centred on (100, 42). Unlike `button`, this
// keeps the scale of the canvas passed in.
Canvas bubble(Canvas c) {
  const double trail = std::min(c.w, c.h) * 0.16, height = c.h - trail;
  c.rect(4, 4, c.w - 8, height - 8, height * 0.36).solid(cream, 4);
  c.circle(c.w * 0.26, height + trail * 0.1, trail * 0.42).solid(cream);
  c.circle(c.w * 0.26 - trail * 0.7, c.h - trail * 0.32, trail * 0.2).solid(cream);
  return c.at(c.w / 2, height / 2);
}

}  // namespace standin
