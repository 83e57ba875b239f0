/*
 * Draws the colour givers and Vin from back to front, so that a body hides the inner ends of the
 * limbs and leaves laid down before it. Both use the same `face`, which calls `eye` once for each
 * side, and the mood picks the drawing in each of them.
 */
#include "standin/characters.h"

#include "standin/motifs.h"

namespace standin {
namespace {

constexpr Color radish = rgb(0xee6a8c);

void eye(Canvas c, Mood mood) {
  switch (mood) {
    case Mood::Cheerful:
      c.oval(0, 0, 4.5, 6.5).fill(ink);
      c.circle(-1.3, -2.5, 1.8).fill(white);
      break;
    case Mood::Asleep: c.arc(0, -2, 6, 110, 250).stroke(ink, 2.5); break;
    case Mood::Startled:
      c.circle(0, -1, 8).solid(white, 1.8);
      c.circle(0, -1, 3).fill(ink);
      break;
    case Mood::Dazed: c.path("M5 -5 L-4 0 L5 5").stroke(ink, 2.5); break;
  }
}

// 52 wide, about the point between the eyes.
void face(Canvas c, Mood mood) {
  for (const double side : {-1, 1}) {
    c.oval(side * 20, 10, 6, 4).fill(pink.lighter(0.35).alpha(0.8));
    // The left eye is mirrored, so in `eye` positive x leads away from the nose, and both Dazed
    // chevrons point inwards.
    eye(c.at(side * 12, 0).scaled(side, 1), mood);
  }
  // Neither mood switch has a default: a new Mood needs a case here and in `eye`, or it shows only
  // cheeks.
  switch (mood) {
    case Mood::Cheerful: c.path("M-7 10 Q0 12 7 10 C6 21 -6 21 -7 10 Z").fill(ink); break;
    case Mood::Asleep: c.arc(0, 9, 5, 130, 230).stroke(ink, 2.2); break;
    case Mood::Startled: c.oval(0, 15, 4.5, 5.5).fill(ink); break;
    case Mood::Dazed: c.path("M-8 15 Q-4 10 0 15 Q4 19 8 14").stroke(ink, 2.2); break;
  }
}

}  // namespace

void giver(Canvas c, Color color, Mood mood, double arms) {
  for (const double side : {-1, 1}) {
    const Canvas half = c.scaled(side, 1);
    half.path("M10 -40 L10 -6 L17 -6").tube(color.darker(0.15), 6);
    // For `polar`, 0 is up and 180 is down, so arms = 90 puts the right hand level with its
    // shoulder, at (42, -68).
    const Point hand = polar(20, 180 - arms);
    half.line({{22, -68}, {22 + hand.x, -68 + hand.y}}).tube(color.darker(0.15), 5);
  }
  c.path(
       "M0 -26 C-36 -26 -33 -70 -31 -92 C-29 -130 -2 -134 -6 -167 C20 -152 29 -124 31 -92 "
       "C33 -70 36 -26 0 -26 Z")
      .gradient(color.lighter(0.3), color)
      .stroke(color.darker(0.7));
  c.path("M-20 -112 Q-15 -124 -7 -131").stroke(color.lighter(0.75), 4);
  face(c.at(0, -94), mood);
  // The cream disc keeps the violet heart visible even on a violet giver.
  c.circle(0, -50, 17).fill(cream);
  heart(c.at(0, -51, 0.32), violet);
}

void vin(Canvas c, Mood mood, double sway) {
  // Outer leaves come first, so the upright one ends up in front. A lean of 48 gives size 1.35 -
  // 2304 / 6000 = 0.97.
  for (const double lean : {-48, 48, -22, 24, 0}) {
    const double size = 1.35 - lean * lean / 6000;
    leaf(c.at(lean * 0.4, -78, size, lean + sway), leafGreen.darker(lean * lean / 14000));
  }
  const double arms = mood == Mood::Startled ? -50 : 0;
  for (const double side : {-1, 1}) {
    c.scaled(side, 1).at(92, 14, 1, arms).path("M0 0 Q22 2 28 24").tube(radish.darker(0.1), 12);
  }
  const Shape bulb = c.path(
      "M0 -90 C66 -90 100 -46 100 0 C100 60 44 84 16 100 Q4 112 18 134 Q-14 122 -18 100 "
      "C-44 84 -100 60 -100 0 C-100 -46 -66 -90 0 -90 Z");
  bulb.fill(radish).clip([&] {
    c.path("M-100 60 Q-60 48 -36 66 Q0 54 36 66 Q60 48 100 60 L100 140 L-100 140 Z").fill(cream);
  });
  // Stroked after the clipped cream, which would otherwise cover the inner half of the outline.
  bulb.stroke(radish.darker(0.7), 4);
  c.arc(0, 0, 78, 305, 335).stroke(radish.lighter(0.55), 8);
  face(c.at(0, -12, 2.3), mood);
}

void vinFace(Canvas c, Mood mood) {
  // Without this faint rim, smoothing would draw a dark seam around the patch.
  c.rect(-73, -45, 146, 96, 31).fill(radish.alpha(0.08));
  // The face must sit exactly where `vin` puts it, and the patch must end above his cream belly.
  c.rect(-68, -40, 136, 86, 26).fill(radish);
  face(c.at(0, -12, 2.3), mood);
}

}  // namespace standin
