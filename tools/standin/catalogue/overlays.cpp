// What lies over a stage: its buttons, the inventory ring, the hints and the earthquake's pulses.
#include "standin/catalogue.h"
#include "standin/emblems.h"
#include "standin/motifs.h"
#include "standin/zibble.h"

namespace standin {
namespace {

void addButtons(Catalogue& add) {
  constexpr Size size{84, 84};
  add.picture("ui/ui_pause.png", size, [](Canvas c) {
    // The pause bars are stroked straight onto the face that button returns.
    button(c, violet).path("M-10 -14 L-10 14 M10 -14 L10 14").stroke(white, 11);
  });
  add.picture("ui/ui_resume.png", size, [](Canvas c) { playIcon(button(c, green)); });
  add.picture("ui/ui_sound.png", size, [](Canvas c) { speakerIcon(button(c, teal)); });
  add.picture("ui/ui_sound_off.png", size, [](Canvas c) { strikeOut(c.centre(0.84)); });
  // Shown at 1.3 times its size.
  add.picture("zibbleroom/zr_home.png", {66, 66}, [](Canvas c) { homeIcon(button(c, orange)); });
  add.picture("ui/ui_faster.png", {104, 104}, [](Canvas c) {
    // Going to the centre at 0.9 and then back by 52, half of 104, shrinks the whole button about
    // its middle. A new picture size needs a new 52.
    const Canvas face = button(c.centre(0.9).at(-52, -52), violet);
    // Two play icons side by side make the sign for faster.
    for (const double x : {-11, 12}) playIcon(face.at(x, 0, 0.72));
  });

  add.picture("ui/ui_cmd1.png", {100, 120}, [](Canvas c) { arrow(c.centre(1.2, 180)); });
  // The object shows between its two heads. Stage 2's first rope is only 50 from the window's edge.
  add.picture("ui/ui_cmd2.png", {100, 68}, [](Canvas c) {
    // One arrowhead is described and drawn twice, the second time mirrored. The heads cover 14 to
    // 46 on either side, which leaves a gap of 28 in the middle and 4 at each edge for the
    // outline.
    for (const Canvas& side : {c.centre(), c.centre().mirrored()}) {
      side.path("M46 0 L24 -28 L24 -11 L14 -11 L14 11 L24 11 L24 28 Z").solid(gold, 3.5);
    }
  });
}

// Sizes follow the canvas, so one routine serves two pictures: the ring's radius is 57.6 in the
// 144 picture and 52.8 in the 132 one. The white stroke of 4 lies on the coloured one of 10,
// leaving 3 of colour on each side. The pictures should stay square.
void halo(Canvas c, Color color) {
  c.glow(c.w / 2, c.h / 2, c.w / 2, color.lighter(0.5));
  c.centre().circle(0, 0, c.w * 0.4).stroke(color, 10).stroke(white, 4);
}

// The strap comes first so that the bag hides its ends, then the flap, and last the clasp, which
// sits on the flap's lowest point at (0, 7).
void satchel(Canvas c) {
  c.path("M-13 -14 C-13 -34 13 -34 13 -14").tube(wood, 3);
  c.rect(-24, -15, 48, 39, 10).solid(wood);
  c.path("M-24 -8 Q-24 -15 -16 -15 L16 -15 Q24 -15 24 -8 Q22 7 0 7 Q-22 7 -24 -8 Z")
      .solid(wood.lighter());
  c.circle(0, 7, 5).solid(gold, 2);
}

void addRing(Catalogue& add) {
  add.picture("ui/ui_inven_skill.png", {120, 120},
              [](Canvas c) { marbleRing(button(c, plum).at(0, 0, 0.68)); });
  add.picture("ui/ui_inven_item.png", {120, 120}, [](Canvas c) { satchel(button(c, teal)); });
  add.picture("ui/ui_back.png", {88, 88}, [](Canvas c) {
    button(c, violet)
        .path("M-17 -8 L6 -8 C24 -8 24 18 6 18 L-6 18 M-8 -19 L-19 -8 L-8 3")
        .stroke(white, 7);
  });
  add.picture("ui/ui_inven.png", {116, 116}, [](Canvas c) {
    // The cream disc is 6 smaller in radius than the teal one, and that difference is the rim.
    c.centre().circle(0, 0, 55).solid(teal);
    c.centre().circle(0, 0, 49).fill(cream);
  });
  add.picture("ui/ui_item_s.png", {144, 144}, [](Canvas c) { halo(c, gold); });

  for (const int skill : {0, 1, 3, 6}) {  // the three that Zibble wins, and his own
    // Skills count from 0 in the rainbow but from 1 in the file names, so skill 3 takes colour 3
    // and is written as number 4.
    const std::string number = std::to_string(skill + 1) + ".png";
    const Color color = rainbow.at(skill);
    // Neighbours on the ring of seven are 106 apart.
    add.picture("ui/ui_marble_" + number, {104, 104},
                [=](Canvas c) { marble(c.centre(1.04), color); });
    add.picture("ui/ui_marble_s_" + number, {132, 132}, [=](Canvas c) { halo(c, color); });
  }
}

// The mark of a touch, shared by the earthquake hint and the tutorial hand, and drawn before the
// hand in both so that the finger lies on top.
void ripple(Canvas c) {
  c.circle(0, 0, 20).fill(gold.alpha(0.6)).stroke(gold, 4);
  c.circle(0, 0, 32).stroke(gold.alpha(0.7), 4);
}

// Two fingers come down and hold Zibble steady. The mouse shows how to do so without a touch
// screen.
void quakeHint(Canvas c, Frame f) {
  // Six frames make three stages of two: the fingers approach in 0 and 1, press in 2 and 3 while
  // the shaking goes on, and from 4 all is steady.
  const bool held = f.index >= 2;
  // Even frames give -1 and odd ones 1, so the ground, his lean and his stalk swing to and fro. At
  // 0 they all stand straight, and his face turns happy.
  const double jolt = f.index >= 4 ? 0 : f.index % 2 ? 1 : -1;
  const Canvas inside = c.at(180, 100);
  inside.at(0, 20, 1, 4 * jolt).rect(-44, 0, 88, 10, 5).solid(field.ground);
  zibble(inside.at(3 * jolt, 20, 0.86), {.eyes = jolt == 0 ? Eyes::Happy : Eyes::Squeezed,
                                         .mouth = jolt == 0 ? Mouth::Grin : Mouth::Wobbly,
                                         .leftArm = 100,
                                         .rightArm = 100,
                                         .turn = 0,
                                         .lean = 10 * jolt,
                                         .sway = -30 * jolt});
  for (const double side : {-1, 1}) {
    // A factor of -1 mirrors the left half, so the zigzag and the hand are described only once,
    // for the right.
    const Canvas half = inside.scaled(side, 1);
    half.path("M50 -74 L58 -64 L50 -54 L58 -44").stroke(orange, 4);
    if (held) ripple(half.at(82, -4, 0.85));
    // The hand's y goes from 22 to 10 and then to -6 once it presses, when it is also drawn a
    // little smaller.
    hand(half.at(82, held ? -6 : 22 - 12 * f.index, held ? 0.78 : 0.86, -12));
  }
  const Canvas mouse = inside.at(0, 67);
  const Shape shell = mouse.rect(-20, -27, 40, 54, 19);
  // The gold is clipped to the shell so that it keeps the rounded corners. It ends at y -3, where
  // the line between buttons and body is drawn. The outline follows, or the fill would cover its
  // inner half.
  shell.fill(white).clip([&] { mouse.rect(-20, -27, 40, 24).fill(held ? gold : white); });
  shell.stroke(ink);
  mouse.path("M0 -27 L0 -3 M-20 -3 L20 -3").stroke(ink);
}

void addHints(Catalogue& add) {
  add.picture("help/help_bg.png", {268, 260}, [](Canvas c) { bubble(c); });
  add.sheet("help/earthquake.png", {368, 260}, {6, 2}, quakeHint);
  // The game holds the hand by its fingertip, three tenths in from the top-left corner.
  add.sheet("help/tutorial.png", {158, 164}, {2, 2}, [](Canvas c, Frame f) {
    // In this 158 x 164 frame the fingertip comes to (47.4, 49.2). The fraction must agree with
    // the point by which the game holds the hand.
    const Canvas tip = c.at(c.w * 0.3, c.h * 0.3);
    if (f.index == 1) ripple(tip);
    // Frame 1 is the press, with the hand on the spot and slightly smaller; in frame 0 it waits 5
    // to the right and 5 down.
    hand(f.index == 1 ? tip.at(0, -3, 0.92, -22) : tip.at(5, 5, 1, -22));
  });
  add.picture("help/tutorial_1.png", {160, 160}, [](Canvas c) {
    // Three strokes share one radius and go from widest to narrowest, so each leaves the edges of
    // the last in view. The widest reaches 79, just inside the picture's 80.
    c.centre().circle(0, 0, 70).stroke(gold.alpha(0.4), 18).stroke(gold, 9).stroke(white, 3);
  });
}

// A wave that bulges downward, as long as the window's edge.
void pulse(Canvas c, double length) {
  // The wave is described 100 long and stretched lengthwise only, by 7.2 for 720 and by 10 for
  // 1000, so its depth is the same in both pictures.
  const Canvas wide = c.scaled(length / 100, 1);
  // Halfway along, the gold runs from 52 to 90 deep and the white from 79 to 90, which stays
  // within the pictures' 96. The white is drawn second and forms the bright outer edge.
  wide.path("M4 8 Q50 172 96 8 Q50 96 4 8 Z").fill(gold.alpha(0.75));
  wide.path("M4 8 Q50 172 96 8 Q50 150 4 8 Z").fill(white);
}

}  // namespace

void addOverlays(Catalogue& add) {
  addButtons(add);
  addRing(add);
  addHints(add);
  // The upright pulse starts from the bottom-left corner and is turned by -90, so its length runs
  // up the window's edge and its bulge points right.
  add.picture("effect/effect_earthquake1.png", {96, 720},
              [](Canvas c) { pulse(c.at(0, c.h, 1, -90), c.h); });
  add.picture("effect/effect_earthquake2.png", {1000, 96}, [](Canvas c) { pulse(c, c.w); });
}

}  // namespace standin
