// Stage 1: a two-storey playroom beside a railway. The slide between its floors lacks a star and a
// heart, a cushion has to be pushed to its foot, and crates block the door.
#include <array>

#include "standin/catalogue.h"
#include "standin/critters.h"
#include "standin/motifs.h"
#include "standin/room_space.h"

namespace standin {
namespace {

// Paints the pictures and frame sheets of the first stage and enters them in a Catalogue, each
// under its file name. addStage1 runs five groups, which pass a name, a size and a drawing
// function for each picture; the drawing functions are built from small painters such as the star,
// the heart and the crate. The room is drawn in coordinates of its own, with the front edge of the
// lower floor at y = 0 and heights negative. Pieces that belong in a hole of the slide are placed
// in the same coordinates, so starHole and heartHole must agree with the slide.
constexpr Color heartColor = rgb(0xff6f91), crateColor = rgb(0xe9ad62);
// Lower left corners, with the height counted upwards, so a drawing has to negate it. The star's
// hole is 84 by 80 and has its middle at 624 + 42 = 666 and 376 + 40 = 416, which is where slide
// puts the origin of its bed, (666, -416).
constexpr Point starHole{624, 376}, heartHole{552, 292};
constexpr Size holeSize{84, 80};

std::string file(const std::string& name) { return "bg/s1/s1_" + name + ".png"; }

void starPiece(Canvas c, Color color = gold) { c.star(0, 3, 48, 26).solid(color, 4); }

void smilingStar(Canvas c) {
  starPiece(c);
  littleFace(c.at(0, 0, 0.6));
}

void smilingHeart(Canvas c) {
  heart(c.at(0, 0, 1.15), heartColor);
  littleFace(c.at(0, -2, 0.7));
}

void block(Canvas c, Color color) {  // stands
  c.rect(-24, -48, 48, 46, 6).solid(color);
  c.circle(0, -25, 12).fill(color.lighter(0.6));
}

void shelf(Canvas c, double width) {
  for (const double x : {14.0, width - 22}) c.rect(x, 8, 8, 18, 3).fill(room.soil);
  c.rect(0, 0, width, 11, 4).fill(room.ground.darker(0.1));
}

void floorboards(Canvas c, double depth) {
  c.rect(-2, -12, 1028, 14).fill(cream);
  c.rect(-2, 0, 1028, depth).gradient(room.ground.darker(0.06), room.ground.lighter(0.15));
  // The 10 taken off keeps a thin last strip from becoming a row. A depth of 152 gives rows at 0,
  // 30, 60, 90 and 120; without it a sixth would start at 150 and its joints would run past the
  // floor's edge.
  for (int row = 0; row * 30 < depth - 10; ++row) {
    const Color seam = room.soil.alpha(0.25);
    c.rect(0, row * 30, 1024, 2).fill(seam);
    for (int x = 60 + row * 83 % 190; x < 1024; x += 190) c.rect(x, row * 30, 2, 30).fill(seam);
  }
}

void walls(Canvas c) {
  c.rect(-2, -1026, 1028, 500).gradient(room.sky, room.horizon);
  for (int x = 16; x < 1024; x += 64) c.rect(x, -1024, 30, 420).fill(room.far.alpha(0.25));
  const Color paper = room.accent.lighter(0.6);
  c.rect(-2, -530, 1028, 400).gradient(paper.darker(0.12), paper);
  for (int i = 0; i < 16 * 6; ++i) {
    const int row = i / 16;
    c.circle(16 + i % 16 * 64 + row % 2 * 32, -470 + row * 56, 6).fill(white.alpha(0.3));
  }
  // The floors hide the lower ends of the walls: the wallpaper runs down to -130 and this floor
  // begins at -150. The beam between the storeys comes last and covers the upper floor's edge at
  // -528.
  floorboards(c.at(0, -150), 152);
  floorboards(c.at(0, -618), 90);
  c.rect(-2, -530, 1028, 28).fill(room.soil);
  c.rect(-2, -502, 1028, 12).fill(ink.alpha(0.1));
}

void bunting(Canvas c) {
  c.path("M0 -998 Q256 -942 512 -998 Q768 -942 1024 -998").stroke(room.soil, 2);
  for (int i = 0; i < 16; ++i) {
    const double t = (i % 8 + 0.5) / 8;
    const Color flag = std::array{pink, room.accent, gold}[i % 3].lighter(0.2);
    // The flags follow the cord's own formula. Each half of it is a quadratic curve with the
    // control point 56 lower, which sags by 112 * t * (1 - t), or 28 at the middle. 12 - 24 * t is
    // close to the cord's slope in degrees at the same place.
    c.at(32 + i * 64, -997 + 112 * t * (1 - t), 0.9, 12 - 24 * t)
        .path("M-30 0 L30 0 L0 40 Z")
        .fill(flag);
  }
}

// The window and the doorway are holes: the far pictures and the passing traffic show through.
void openings(Canvas c) {
  c.rect(68, -924, 346, 284, 22).fill(white);
  // Erasing has to follow the walls and the white frame, or their paint would fill the hole again.
  // The bar and the curtains come later because they hang across the opening.
  c.rect(84, -908, 314, 252, 12).erase();
  c.rect(236, -910, 10, 256).fill(white);
  c.rect(56, -654, 370, 16, 6).fill(room.ground);
  for (const Canvas& side : {c.at(241, -930), c.at(241, -930).mirrored()}) {
    side.path("M186 0 L100 0 Q110 110 164 160 Q150 220 152 262 L186 262 Z").fill(pink.lighter(0.1));
    side.rect(156, 154, 32, 10, 5).fill(gold);
  }
  c.rect(44, -938, 394, 10, 5).fill(room.soil);
  c.path("M796 -148 L796 -330 C796 -470 1016 -470 1016 -330 L1016 -148 Z").fill(room.soil);
  c.path("M812 -148 L812 -328 C812 -448 1000 -448 1000 -328 L1000 -148 Z").erase();
}

void furniture(Canvas c) {
  c.oval(250, -572, 190, 30).fill(room.accent.alpha(0.45));
  c.oval(250, -572, 160, 21).stroke(cream.alpha(0.7), 4);
  c.line({{692, -1024}, {692, -866}}).stroke(room.soil);
  shelf(c.at(846, -730), 150);
  for (int i = 0; i < 3; ++i) {
    c.at(887 + 28 * i, -730)
        .path("M-12 -26 L12 -26 Q12 0 6 0 L-6 0 Q-12 0 -12 -26 Z")
        .fill(std::array{room.accent, pink, blue.lighter()}[i]);
  }
  c.circle(135, -369, 68).fill(room.ground);
  c.circle(135, -369, 56).fill(ink.lighter(0.12));
  for (const double x : {119, 151}) c.oval(x, -376, 5, 7).fill(gold);
  shelf(c.at(250, -380), 170);
  for (int i = 0; i < 6; ++i) {
    // This is 44 + ((i * 7) % 18), so the heights are 44, 51, 58, 47, 54 and 61. Each is taken off
    // -380 below, which stands the books on the shelf.
    const double height = 44 + i * 7 % 18;
    c.rect(266 + i * 22, -380 - height, 20, height, 3)
        .fill(std::array{pink, cream, room.accent}[i % 3]);
  }
  for (const double x : {490, 538}) c.rect(x, -198, 8, 66, 3).fill(room.soil);
  c.rect(478, -204, 80, 10, 4).fill(room.soil);
}

// Zibble's feet pass along the slide's lower rail. The marks on the floor lead the cushion to it.
void slide(Canvas c) {
  c.rect(664, -350, 12, 216, 4).fill(room.soil);
  // The tilt puts both holes on the long axis of the bed. From the star's hole to the heart's it
  // is 72 to the left and 84 down, and the angle with the tangent 84 / 72 is 49.4 degrees. If a
  // hole moves, this angle has to be worked out again.
  const Canvas bed = c.at(666, -416, 1, -49.4);
  bed.rect(-178, -54, 364, 108, 16).solid(rgb(0xfff0c4));
  for (const double y : {-54, 54}) bed.line({{-176, y}, {184, y}}).tube(orange, 10);
  c.oval(521, -104, 84, 22).fill(heartColor.alpha(0.25)).stroke(cream, 4);
  for (const double x : {356, 386, 416}) {
    c.line({{x, -116}, {x + 14, -104}, {x, -92}}).stroke(cream, 6);
  }
}

void playroom(Canvas c) {
  walls(c);
  bunting(c);
  openings(c);
  furniture(c);
  slide(c);
}

// Hills are measured from the lower edge and clouds across the width, so one drawing serves both a
// picture of 350 by 290 and one of 220 by 370.
void outdoors(Canvas c) {
  c.all().gradient(field.sky, field.horizon);
  cloud(c.at(c.w * 0.3, 76, 0.9));
  cloud(c.at(c.w * 0.72, 120, 0.6));
  hills(c, c.h - 150, 16, 1, field.far);
  hills(c, c.h - 110, 6, 1, field.ground);
}

void carriage(Canvas c, Color color) {  // from the origin, on the rail, 240 to the right
  // The coupling runs from -6 to 252 while train sets its vehicles 246 apart, so the couplings of
  // neighbouring carriages overlap by 12 and leave no gap.
  c.rect(-6, -34, 258, 8).fill(ink);
  c.rect(8, -128, 230, 108, 14).fill(color);
  c.rect(2, -138, 242, 18, 9).fill(color.darker(0.35));
  for (int i = 0; i < 4; ++i) c.rect(26 + i * 52, -106, 38, 40, 8).fill(cream);
  for (const double x : {52, 194}) c.circle(x, -19, 16).fill(steel).stroke(ink, 6);
}

void locomotive(Canvas c) {  // as a carriage; it faces left
  c.path("M44 -100 L36 -150 L78 -150 L70 -100 Z").fill(ink);
  c.rect(14, -108, 170, 84, 34).fill(red);
  c.rect(150, -150, 88, 128, 10).fill(red.darker(0.2));
  c.rect(142, -160, 104, 16, 8).fill(ink);
  c.rect(172, -132, 44, 42, 8).fill(cream);
  c.circle(16, -68, 12).fill(gold);
  for (const double x : {56, 120, 196}) c.circle(x, -25, 22).fill(gold).stroke(ink, 6);
}

void train(Canvas c, int length, bool withLocomotive) {
  if (withLocomotive) locomotive(c);
  // The length counts the locomotive, which takes place 0. Colours go by place, so a train of
  // carriages alone can follow one with a locomotive: the first ends with heartColor at place 3
  // and the next begins with blue at 0.
  for (int i = withLocomotive ? 1 : 0; i < length; ++i) {
    carriage(c.at(246 * i, 0), std::array{blue, orange, room.accent, heartColor}[i % 4]);
  }
}

void addScenery(Catalogue& add) {
  add.picture(file("bg_1"), {1024, 1024}, partOf(playroom, {0, 0}));
  add.picture(file("bg_2"), {298, 56}, [](Canvas c) {
    block(c.at(220, 62, 1, -8), blue.lighter(0.2));
    block(c.at(272, 60, 1, 10), pink);
  });
  add.picture(file("bg_back_1"), {350, 290}, [](Canvas c) {
    outdoors(c);
    for (int x = 4; x < c.w; x += 24) c.rect(x, 222, 12, 8).fill(room.soil);
    c.rect(0, 218, c.w, 5).fill(ink.lighter());
  });
  add.picture(file("bg_back_1_1"), {220, 370}, [](Canvas c) {
    outdoors(c);
    tree(c.at(60, 262, 0.5), field.plant);
  });
  add.picture(file("bg_item_5"), {120, 310}, [](Canvas c) {  // the open door
    c.path("M20 304 L20 70 Q60 20 112 60 L118 290 Z").solid(room.accent);
    c.rect(40, 90, 56, 76, 10).fill(room.accent.lighter());
    c.circle(38, 190, 7).solid(gold);
  });
  add.picture(file("bg_item_17"), {320, 190}, [](Canvas c) {  // an airship
    c.path("M240 70 L312 16 L300 70 L312 124 Z").fill(heartColor);
    c.rect(100, 120, 100, 46, 16).fill(room.soil);
    c.oval(146, 70, 140, 62).fill(cream).clip([&] { c.oval(146, 70, 150, 22).fill(heartColor); });
    for (const double x : {124, 150, 176}) c.circle(x, 148, 7).fill(cream);
  });
  add.picture(file("bg_item_18"), {740, 170},
              [](Canvas c) { train(c.at(c.w, c.h).mirrored(), 3, true); });
  // The game cuts the long train from the lower 170 pixels of these two.
  add.picture(file("bg_item_19"), {986, 246}, [](Canvas c) { train(c.at(0, c.h), 4, true); });
  add.picture(file("bg_item_20"), {984, 246}, [](Canvas c) { train(c.at(0, c.h), 4, false); });
}

// A paper lantern with the star inside. It bursts once it has dropped to the floor.
void lantern(Canvas c, Frame f) {
  // Frames 0 to 2 show the whole lantern; the value then rises by a quarter in each frame and
  // reaches 1 in the last, frame 6.
  const double burst = ramp(f.index, 2, 6);
  const Canvas middle = c.at(80, 92);
  for (const Canvas& side : {middle, middle.mirrored()}) {
    // On the mirrored canvas the same numbers move the other half the opposite way. At a burst of
    // 0.5 each half is 8 out and 15 down, scaled to 0.8 and turned by 20 degrees.
    const Canvas half = side.at(16 * burst, 30 * burst, 1 - 0.4 * burst, 40 * burst);
    half.path("M0 -62 C90 -62 90 62 0 62 Z").solid(blue.lighter(0.25));
    half.path("M0 -62 C58 -56 58 56 0 62").stroke(blue.darker(0.1));
  }
  if (burst == 0) {
    for (const double y : {-76, 58}) middle.rect(-24, y, 48, 16, 5).solid(room.soil);
  }
  smilingStar(middle.at(-13 * burst, 22 * burst, 0.8));
  // The test of burst in the loop's condition holds the sparks back until the lantern opens. Ten
  // of them, 36 degrees apart, make a full ring, whose radius grows to 70.
  for (int i = 0; burst > 0 && i < 10; ++i) {
    sparkle(middle.at(polar(30 + 40 * burst, 36 * i), 0.16), i % 2 ? gold : heartColor);
  }
}

void cushion(Canvas c, Frame f) {
  const double squash = 0.3 * wave(f.t()) * (1 - f.t());
  // Scaling about the middle of the base keeps the cushion on the floor while it wobbles. A squash
  // of 0.2 gives a height of 0.8 and a width of 1.04; the factor 1 - f.t() above lets the wobble
  // die away.
  const Canvas body = c.at(75, 150).scaled(1 + 0.2 * squash, 1 - squash);
  body.path(
          "M-60 -104 Q0 -124 60 -104 Q72 -106 66 -92 Q74 -54 66 -16 Q72 0 58 -4 Q0 6 -58 -4 "
          "Q-72 0 -66 -16 Q-74 -54 -66 -92 Q-72 -106 -60 -104 Z")
      .solid(pink);
  body.path("M-48 -90 Q-20 -100 4 -98").stroke(pink.lighter(0.6), 6);
  littleFace(body.at(0, -58, 1.2), f.index + 1 == f.count ? Spirits::Asleep : Spirits::Delighted);
}

void addPuzzle(Catalogue& add) {
  add.picture(file("bg_item_2"), {400, 360}, [](Canvas c) { pod(c.at(200, c.h - 6), 0); });
  for (int i = 1; i <= 3; ++i) {
    // The pod's second argument goes through 1/3, 2/3 and 1, after the 0 of the picture before the
    // loop. Dividing by an integer 3 would make the first two 0 as well.
    add.picture(file("bg_item_2_" + std::to_string(i)), {400, 360},
                [i](Canvas c) { pod(c.at(200, c.h - 6), i / 3.0); });
  }
  add.sheet(file("obj_1"), {160, 170}, {.frames = 7, .columns = 6}, lantern);
  add.picture(file("obj_2"), {96, 96}, [](Canvas c) { smilingHeart(c.at(48, 48, 0.88, -8)); });
  add.picture(file("bg_item_1"), {56, 52}, [](Canvas c) { block(c.foot(0.9), room.accent); });
  add.picture(file("obj_3"), {110, 100}, [](Canvas c) { smilingStar(c.centre()); });
  add.picture(file("obj_4"), holeSize,
              [](Canvas c) { c.star(42, 42, 37, 20).fill(ink.lighter(0.1)).stroke(gold, 5); });
  add.picture(file("obj_5"), holeSize, [](Canvas c) {
    heart(c.centre(0.95), heartColor);
    heart(c.centre(0.78), ink.lighter(0.1));
  });
  add.picture(file("bg_item_3"), {80, 130}, [](Canvas c) {
    // Placed in room coordinates, the star lies in its hole whatever part of the room the picture
    // covers. It is at 624 + 43 = 667 across and 376 + 40 = 416 up; with the picture's corner at
    // (630, 328), that is 37 from its left edge and 88 above its lower one.
    smilingStar(roomBehind(c, {630, 328}).at(starHole.x + 43, -starHole.y - 40, 0.74));
  });
  add.picture(file("bg_item_4"), {84, 144}, [](Canvas c) {
    smilingHeart(roomBehind(c, {552, 228}).at(heartHole.x + 42, -heartHole.y - 40, 0.8));
  });
  add.sheet(file("obj_6"), {150, 156}, {.frames = 6, .columns = 6}, cushion);
  add.picture("ui/item/s1_inven_item_2.png", {80, 80},
              [](Canvas c) { smilingHeart(c.centre(0.7)); });
  add.picture("ui/item/s1_inven_item_3.png", {80, 80},
              [](Canvas c) { smilingStar(c.centre(0.7)); });
}

// The panel is inset by 19 on every side, so width and height must both exceed 38. The smallest
// crate painted here is 130 by 96.
void crate(Canvas c, double width, double height, Color color) {
  c.rect(3, 3, width - 6, height - 6, 7).solid(color);
  c.rect(19, 19, width - 38, height - 38, 3).fill(color.darker(0.14));
  c.line({{24, height - 24}, {width - 24, 24}}).stroke(color, 15);
  for (const double x : {11.0, width - 11}) {
    for (const double y : {11.0, height - 11}) c.circle(x, y, 2.5).fill(color.darker(0.6));
  }
}

void crack(Canvas c) {
  c.path("M-44 -34 L-20 -22 L-16 -4 L6 0 L14 22 L42 32 M-16 -4 L-34 18 M6 0 L24 -18 L22 -38")
      .stroke(ink, 4);
}

// Three crates, knocked apart one after another. The sheets are the cracks that pile up on them.
void addCrates(Catalogue& add) {
  add.picture(file("obj_7"), {300, 290}, [](Canvas c) {
    crate(c.at(10, 0), 286, 290, crateColor);
    crack(c.at(60, 44, 0.5, 70));
  });
  add.picture(file("bg_item_6"), {240, 150},
              [](Canvas c) { crate(c, c.w, c.h, crateColor.mix(heartColor, 0.35)); });
  // Painted high enough to lie inside the big crate's touch area.
  add.picture(file("bg_item_7"), {130, 120}, [](Canvas c) {
    crate(c, c.w, 96, crateColor.lighter());
    crack(c.at(65, 48, 0.7));
  });
  add.sheet(file("bg_item_6_1"), {234, 146}, {.frames = 2, .columns = 2},
            [](Canvas c, Frame f) { crack(c.at(64 + 104 * f.index, 70, 1, 80 * f.index)); });
  add.sheet(file("obj_7_1"), {264, 212}, {.frames = 4, .columns = 3}, [](Canvas c, Frame f) {
    // One crack in each quarter: frames 0 and 1 at the upper left and right, 2 and 3 below them.
    // The angles of 0, 50, 100 and 150 degrees keep the cracks from looking alike.
    crack(c.at(f.index % 2 ? 190 : 76, f.index < 2 ? 62 : 148, 1.05, 50 * f.index));
  });
  add.picture(file("obj_8"), {130, 200}, [](Canvas) {});  // the touch area of the doorway
}

void addLamp(Catalogue& add) {
  add.picture(file("obj_9"), {100, 138}, [](Canvas) {});  // its touch area
  add.picture(file("bg_item_16"), {100, 138}, [](Canvas c) {
    c.line({{50, 0}, {50, 80}}).stroke(room.soil, 4);
    // The bulb comes before the shade, whose rim at 118 then hides the upper half of it.
    c.circle(50, 119, 15).solid(yellow.lighter());
    c.path("M6 118 C8 58 92 58 94 118 Z").solid(room.accent);
  });
  add.picture(file("bg_item_8"), {312, 366}, [](Canvas c) {
    c.path("M116 0 L196 0 L310 330 Q156 384 2 330 Z")
        .gradient(white.alpha(0.55), yellow.alpha(0.1));
  });
}

void addToys(Catalogue& add) {
  add.picture(file("obj_10"), {84, 76}, [](Canvas c) {  // a picture on the wall
    c.rect(4, 4, 76, 68, 6).solid(wood);
    c.rect(13, 13, 58, 50, 3).fill(field.sky);
    blossom(c.centre(0.4), pink);
  });
  add.picture(file("obj_11"), {130, 130}, [](Canvas c) {  // the owl in the round hole
    c.path("M30 104 Q20 60 34 28 L52 40 L78 40 L96 28 Q110 60 100 104 Q65 130 30 104 Z")
        .solid(wood);
    for (const double x : {49, 81}) {
      c.circle(x, 60, 15).fill(cream);
      c.circle(x, 59, 7).fill(ink);
    }
    c.path("M58 72 L72 72 L65 84 Z").solid(gold, 2);
  });
  add.picture(file("obj_12"), {100, 150}, [](Canvas) {});  // the touch area of the chick's box
  add.picture(file("bg_item_9"), {40, 66}, [](Canvas c) {
    c.oval(20, 22, 17, 18).solid(yellow);
    littleFace(c.at(20, 17, 0.45));
  });
  add.picture(file("bg_item_10"), {72, 42}, [](Canvas c) {
    c.rect(8, 2, 56, 38, 5).solid(blue.lighter(0.2));
    sparkle(c.centre(0.24));
  });
  add.sheet(file("bg_item_11"), {102, 53}, {.frames = 4, .columns = 4}, [](Canvas c, Frame f) {
    c.curve({{78, 44}, {90, 40 + 3 * wave(f.phase())}, {98, 28}}).stroke(pink);  // a wind-up mouse
    // Narrowing the key to as little as a fifth of its width and back makes it seem to turn.
    const Canvas key = c.at(56, 10).scaled(1 - 0.8 * arch(f.phase()), 1);
    for (const double x : {-7, 7}) key.circle(x, 0, 6).solid(gold, 2);
    c.path("M8 47 Q30 14 58 18 Q82 22 80 47 Z").solid(stone.lighter());
    c.circle(36, 24, 9).solid(pink, 2);
    c.circle(25, 38, 2.5).fill(ink);
  });
  add.picture(file("bg_item_12"), {70, 104}, [](Canvas c) {  // a roly-poly doll
    c.circle(35, 70, 31).solid(gold.lighter());
    c.circle(35, 28, 23).solid(cream);
    littleFace(c.at(35, 27, 0.55));
  });
  add.picture(file("bg_item_13"), {26, 20},  // steam over the cups
              [](Canvas c) { cloud(c.centre(0.24), white.alpha(0.9)); });
}

}  // namespace

// The groups share nothing but the catalogue, and no file name occurs twice among them.
void addStage1(Catalogue& add) {
  addScenery(add);
  addPuzzle(add);
  addCrates(add);
  addLamp(add);
  addToys(add);
}

}  // namespace standin
