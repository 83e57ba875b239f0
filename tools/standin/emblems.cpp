/*
 * Draws the buttons, their icons and the game's name as stacked fills and strokes, where each
 * later layer covers part of the one before. `button` comes first and hands back the canvas on
 * which an icon is then drawn.
 */
#include "standin/emblems.h"

#include <algorithm>

#include "standin/motifs.h"

namespace standin {

// The shorter side becomes 100 units, so the button stays round in any picture. The canvas
// returned is 1 higher, on the centre of the raised disc rather than its shadow.
Canvas button(Canvas c, Color color) {
  const Canvas face = c.centre(std::min(c.w, c.h) / 100);
  face.circle(0, 2, 47).fill(ink.alpha(0.3));
  face.circle(0, -1, 46).fill(cream).stroke(ink, 2.5);
  face.circle(0, -1, 40).gradient(color.lighter(0.2), color.darker(0.12));
  face.arc(0, -1, 34, -62, -22).stroke(white.alpha(0.55), 4);
  return face.at(0, -1);
}

void playIcon(Canvas c) { c.path("M-10 -17 L19 0 L-10 17 Z").fill(white).stroke(white, 8); }

void speakerIcon(Canvas c) {
  c.path("M-22 -7 L-13 -7 L-1 -17 L-1 17 L-13 7 L-22 7 Z").fill(white).stroke(white, 4);
  for (const double radius : {12, 22}) c.arc(1, 0, radius, 48, 132).stroke(white, 4.5);
}

void homeIcon(Canvas c) {
  c.path("M0 -22 L23 -1 L16 -1 L16 19 L7 19 L7 4 L-7 4 L-7 19 L-16 19 L-16 -1 L-23 -1 Z")
      .fill(white)
      .stroke(white, 4);
}

// Cream goes under red and shows 3 on either side, which parts the bar from a white icon.
void strikeOut(Canvas c) { c.line({{-25, 25}, {25, -27}}).stroke(cream, 14).stroke(red, 8); }

void marbleRing(Canvas c) {
  for (std::size_t i = 0; i < rainbow.size(); ++i) {
    // Neighbours are about 30 apart and 28 across with their outlines, so an eighth colour would
    // make them overlap.
    marble(c.at(polar(35, 360.0 * i / rainbow.size()), 0.29), rainbow.at(i));
  }
}

void wordmark(Canvas c) {
  struct Letter {
    const char* strokes;
    double x, tilt;
    Color color;
  };
  constexpr const char* b = "M0 -128 L0 -4 M0 -40 C4 -92 68 -88 68 -42 C68 6 4 8 0 -40";
  constexpr Letter letters[] = {
      {"M0 -126 L88 -126 L0 -4 L92 -4", -262, -4, violet},
      {"M0 -76 L0 -4 M0 -122 L0 -122.1", -126, 3, red},
      {b, -76, -3, orange},
      {b, 38, 3, gold},
      {"M0 -128 L0 -4", 152, -3, green},
      {"M4 -42 L66 -46 C62 -92 0 -88 0 -40 C0 0 44 4 62 -12", 198, 3, blue},
  };
  const auto shape = [&](const Letter& letter, double drop) {
    return c.at(letter.x, drop - 20, 1, letter.tilt).path(letter.strokes);
  };
  // Each layer runs through the whole word before the next begins, so no letter's broad rim covers
  // its neighbour's face.
  for (const Letter& letter : letters) shape(letter, 6).stroke(plum, 54);
  for (const Letter& letter : letters) shape(letter, 0).stroke(plum, 54);
  for (const Letter& letter : letters) shape(letter, 0).stroke(cream, 42);
  for (const Letter& letter : letters) {
    shape(letter, 0).stroke(letter.color.darker(0.15), 28);
    shape(letter, -3).stroke(letter.color, 22);
  }
}

}  // namespace standin
