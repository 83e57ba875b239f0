/*
 * Draws a figure from back to front as its Pose says, with heights running upward as negative y.
 * zibble nests canvases for scale, spin and stretch, then paints legs, torso and sign on them in
 * that order. torso paints the stalk and arms first so that the body hides their roots, then the
 * face inside the body's outline and the scarf on top. cloudRider reuses zibble and paints clouds
 * over the result.
 */
#include "standin/zibble.h"

#include <cmath>

#include "standin/motifs.h"

namespace standin {
namespace {

// Heights at life size, from the ground.
constexpr double hips = -24, middle = -85, crown = -146;
constexpr double legLength = 16;
constexpr Color scarfColor = rgb(0xffcf4d);

// Drawn for the left eye; the right one is its mirror image, but for the way it looks.
void eye(Canvas c, Eyes eyes, double side, Point gaze, Color skin) {
  // side is -1 for the left eye, which leaves it as written, and 1 flips the right one. Pupils and
  // highlights go on c instead, so both eyes look and shine the same way.
  const Canvas sided = c.scaled(-side, 1);
  switch (eyes) {
    case Eyes::Shut: sided.path("M-8 1 Q0 9 8 1").stroke(ink, 3.5); return;
    case Eyes::Happy: sided.path("M-8 4 Q0 -9 8 4").stroke(ink, 3.5); return;
    case Eyes::Squeezed: sided.path("M-7 -6 L7 1 L-7 6").stroke(ink, 3.5); return;
    case Eyes::Dizzy:
      c.circle(0, 0, 11).fill(white);
      c.path("M0 0 C5 -3 5 6 -1 5 C-9 3 -6 -8 2 -7 C7 -6 9 -2 9 1").stroke(ink, 2.2);
      return;
    case Eyes::Wide:
      c.oval(0, -1, 12.5, 15).fill(white).stroke(ink, 2);
      c.circle(gaze.x, gaze.y - 1, 4.5).fill(ink);
      return;
    case Eyes::Open:
    case Eyes::Sad: break;
  }
  c.oval(0, 0, 11, 13).fill(white);
  c.oval(gaze.x, gaze.y + 0.5, 7.5, 9.5).fill(ink);
  c.circle(gaze.x - 2.4, gaze.y - 3.4, 3).fill(white);
  c.circle(gaze.x + 2.8, gaze.y + 4, 1.4).fill(white);
  if (eyes == Eyes::Sad) {
    // The lid is a patch of skin colour over the finished eye, so it has to come after the pupil
    // and highlights.
    sided.path("M-13 -2 L12 -10 L12 -15 L-13 -15 Z").fill(skin);
    sided.path("M-11 -3 L9 -9").stroke(ink, 2.5);
  }
}

void mouth(Canvas c, Mouth shape) {
  switch (shape) {
    case Mouth::Smile: c.path("M-8 -1 Q0 8 8 -1").stroke(ink); break;
    case Mouth::Frown: c.path("M-7 5 Q0 -3 7 5").stroke(ink); break;
    case Mouth::Wobbly: c.path("M-10 3 Q-7 -2 -3 2 Q0 6 3 2 Q7 -2 10 3").stroke(ink, 2.6); break;
    case Mouth::Round: c.oval(0, 3, 5.5, 7).fill(ink); break;
    case Mouth::Full: c.path("M-5 2 L5 2 M-9 -3 Q-5 2 -9 7 M9 -3 Q5 2 9 7").stroke(ink, 2.6); break;
    case Mouth::Grin:
      c.path("M-11 -2 L11 -2 C10 16 -10 16 -11 -2 Z").fill(ink).stroke(ink, 2).clip([&] {
        c.oval(0, 11, 7, 6).fill(pink);
      });
      break;
  }
}

void face(Canvas c, const Pose& pose) {
  // The features slide across the head and the pupils slide a little further within them: at a
  // turn of -0.5 the face moves 5.5 to the left and the pupils another 1.5.
  const Canvas front = c.at(pose.turn * 11, -108 + pose.nod * 7);
  const double cheek = pose.mouth == Mouth::Full ? 10 : 6.5;
  for (const double side : {-1, 1}) {
    front.oval(side * 26, 17, cheek, cheek * 0.7).fill(pink.alpha(0.85));
    eye(front.at(side * 15, 0), pose.eyes, side, {pose.turn * 3, pose.nod * 3}, pose.color);
  }
  mouth(front.at(0, 20), pose.mouth);
}

void stalkAndMarble(Canvas c, const Pose& pose) {
  const Point tip = polar(pose.stalk, pose.sway);
  const Canvas top = c.at(0, crown);
  // The middle point stays near the base and is lifted by 0.15 of the stalk's length, so the stalk
  // leaves the head upward before it bends aside.
  top.curve({{0, 4}, {tip.x * 0.25, tip.y * 0.4 - pose.stalk * 0.15}, tip}).tube(pose.color, 3.5);
  if (pose.glow > 0) top.glow(tip.x, tip.y, 14 + 16 * pose.glow, pose.marble.lighter(0.4));
  marble(top.at(tip, 0.25), pose.marble);
  top.circle(tip.x, tip.y, 12).stroke(pose.color.darker(0.7), 2.5);
}

void scarf(Canvas c, const Pose& pose) {
  // The loose ends flutter with the stalk.
  const Canvas knot = c.at(pose.back ? -14 : 20, -62, 1, -8 - pose.sway * 0.3);
  c.path("M-38 -73 Q0 -62 38 -73 Q43 -66 38 -60 Q0 -48 -38 -60 Q-43 -66 -38 -73 Z")
      .solid(scarfColor, 2.5);
  knot.path("M-4 0 L-8 24 L7 25 L5 0 Z").solid(scarfColor, 2.5);
  knot.path("M-5 17 L4 18").stroke(orange, 3);
  knot.oval(0, 0, 7, 6).solid(scarfColor, 2.5);
}

void torso(Canvas c, const Pose& pose) {
  stalkAndMarble(c, pose);
  for (const double side : {-1, 1}) {
    // Arms are measured from hanging down, so an arm at 25 is passed on as 155. The mirrored
    // shoulder canvas lets both sides share the same outward direction.
    const Point hand = polar(25, 180 - (side < 0 ? pose.leftArm : pose.rightArm));
    const Canvas shoulder = c.scaled(side, 1).at(32, -56);
    // Raised arms reach further out, to clear his head.
    const double reach = 9 * ramp(-hand.y, -8, 16);
    shoulder.line({{0, 0}, {hand.x + reach, hand.y - reach}}).tube(pose.color, 11);
  }
  const Shape body = c.path(
      "M0 -147 C30 -147 44 -128 43 -102 C42 -84 36 -74 37 -56 C39 -28 24 -17 0 -17 "
      "C-24 -17 -39 -28 -37 -56 C-36 -74 -42 -84 -43 -102 C-44 -128 -30 -147 0 -147 Z");
  body.fill(pose.color.darker(0.14)).clip([&] {
    c.oval(-6, -92, 44, 68).fill(pose.color);
    c.at(-20, -134, 1, -32).oval(0, 0, 10, 4.5).fill(pose.color.lighter(0.5));
    if (pose.back) {
      c.circle(0, -32, 8).solid(pose.color.lighter(0.55), 2);
    } else {
      c.oval(pose.turn * 9, -40, 21, 19).fill(pose.color.lighter(0.68));
      face(c, pose);
    }
  });
  // Stroked after the clipped paint, which would otherwise cover the inner half of the line.
  body.stroke(pose.color.darker(0.7));
  scarf(c, pose);
}

void legs(Canvas c, const Pose& pose) {
  const Color color = pose.color.darker(0.2);
  for (const double side : {1, -1}) {
    const Point step = side < 0 ? pose.leftFoot : pose.rightFoot;
    const Point foot{side * (15 + 6 * pose.crouch) + step.x, -7 + step.y};
    // At a crouch of 1 the upper end drops from -28 to -12, while the foot keeps its height and
    // moves out from 15 to 21.
    c.line({{side * 13, hips + legLength * pose.crouch - 4}, foot}).tube(color, 8);
    c.oval(foot.x + pose.turn * 5, foot.y, 13, 7).solid(color);
  }
}

void sign(Canvas c, Sign mark) {
  switch (mark) {
    case Sign::None: break;
    case Sign::Alarm: c.path("M2 -14 L0 3 M-1 14 L-1 14.1").tube(gold, 4.5); break;
    case Sign::Question:
      c.path("M-7 -9 C-5 -19 10 -17 7 -7 Q6 -3 0 1 L0 3 M0 14 L0 14.1").tube(white, 3.5);
      break;
    case Sign::Stars:
      c.star(2, -6, 10, 5).solid(gold, 2);
      // The sign's canvas sits at x = 35, so -66 puts the small star at -31, on the other side of
      // the head.
      c.star(-66, 12, 8, 4).solid(gold, 2);
      break;
    case Sign::Note:
      c.path("M2 8 L2 -12 Q6 -6 10 -5").stroke(ink);
      c.oval(-3, 9, 6, 4.5).solid(pink, 2);
      break;
    case Sign::Sweat: drop(c.at(2, 22, 0.26)); break;
    case Sign::Sparkles:
      sparkle(c.at(2, 0, 0.3), gold);
      sparkle(c.at(-70, 16, 0.22), gold);
      break;
    case Sign::Sleep: c.path("M-6 -6 L6 -6 L-6 8 L6 8").tube(white, 2.5); break;
    case Sign::Love: heart(c.at(0, 4, 0.32, 15)); break;
  }
}

}  // namespace

void zibble(Canvas c, const Pose& pose) {
  const Canvas placed = c.at(0, 0, 1 / lifeSize).at(pose.shift, pose.size);
  // The stretch is innermost and works from the ground, so without spin the feet stay down however
  // tall he is. The two moves by middle make the spin turn about that height.
  const Canvas whole =
      placed.at(0, middle, 1, pose.spin).at(0, -middle).scaled(pose.wide, pose.tall);
  const double sunk = legLength * pose.crouch;
  legs(whole, pose);
  // The torso sinks with the crouch and leans about the hips. The legs were painted without the
  // lean, so the feet stay put.
  torso(whole.at(0, hips + sunk, 1, pose.lean).at(0, -hips), pose);
  // Placed outside the spin, lean and stretch, so the mark stays upright and keeps its shape. Only
  // its height follows him: at a crouch of 1 it drops from -168 to -152.
  sign(placed.at(35, (crown - 22 + sunk) * pose.tall), pose.sign);
}

void cloudRider(Canvas c, Pose pose) {
  // Replaces whatever crouch the caller set, in this function's own copy of the pose.
  pose.crouch = 1;
  zibble(c.at(0, -6), pose);
  const Canvas under = c.at(0, 6).scaled(1.9, 1);
  // Painted after Zibble so that the clouds cover his feet. This one is slightly larger and 3
  // lower, so it shows as a tinted rim below the next.
  cloud(under.at(0, 3, 1.04), water.lighter(0.35));
  cloud(under);
}

}  // namespace standin
