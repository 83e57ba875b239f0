// Stage 2: a field at dusk. At the far left a cloud is tied down by four ropes, and a giant
// caterpillar that ploughs through the middle distance brings the first earthquake.
#include <array>

#include "standin/catalogue.h"
#include "standin/critters.h"
#include "standin/motifs.h"
#include "standin/room_space.h"

namespace standin {
namespace {

// Paints the second stage as layers that scroll over one another, and adds the things that move or
// change in them. Each layer is one drawing in coordinates of its own, wider than a single
// picture; partOf cuts tiles from it, so every tile runs the whole drawing and shows its own part.
// A drawing must therefore come out the same in each call, and what chance there is in it starts
// from a fixed seed. The caterpillar is cut up in the same way, while the kites and the ropes are
// frame sheets that depend on the frame alone.
constexpr Color duskTop = rgb(0x6f8fe0), duskRose = rgb(0xe9bbe0), duskGlow = rgb(0xffe3c2);
constexpr Color ropeColor = rgb(0xf2c879);
constexpr Color meadow = field.ground.mix(field.far, 0.6);
constexpr Point farCorner{-40, 240}, middleCorner{-20, -40};

std::string file(const std::string& name) { return "bg/s2/s2_" + name + ".png"; }

void sky(Canvas c) {
  // Each band of the sky begins 2 above the end of the one before it, as at -548 against -546, so
  // that no gap shows between them.
  c.rect(-44, -866, 1290, 320).gradient(duskTop, duskRose);
  c.rect(-44, -548, 1290, 202).gradient(duskRose, duskGlow);
  c.rect(-44, -348, 1290, 110).fill(duskGlow);
  c.glow(1060, -390, 190, white.alpha(0.7));
  c.circle(1060, -390, 62).fill(gold.lighter(0.5));
  speckle(c.at(0, -860), 1240, 260, 46, 2.6, white.alpha(0.7));
  for (const Point p : Points{{420, -520}, {900, -610}, {1180, -500}}) {
    cloud(c.at(p).scaled(1.7, 0.7), white.alpha(0.35));
  }
  c.path(
       "M-44 -238 L-44 -360 Q140 -450 340 -360 Q520 -430 720 -350 Q860 -400 1020 -346 "
       "Q1140 -390 1246 -360 L1246 -238 Z")
      .fill(field.far.mix(duskTop, 0.35));
}

void middleDistance(Canvas c) {
  c.path("M-24 44 L-24 -300 Q200 -330 480 -296 Q760 -270 1000 -304 Q1140 -320 1246 -300 L1246 44 Z")
      .gradient(field.far, meadow.darker(0.25));
  c.path(
       "M868 -236 Q900 -200 850 -160 Q790 -110 770 -40 L880 -40 Q880 -110 904 -160 "
       "Q926 -206 880 -236 Z")
      .fill(cream.alpha(0.55));
  // The dice start afresh in every call, which puts the grass in the same places for both tiles of
  // this layer. With dice that ran on from call to call, a tuft on the seam would lose its other
  // half.
  Dice dice(2);
  for (int i = 0; i < 36; ++i) {
    // Two declarators are evaluated in order, so the first roll is always x. Written as two
    // arguments of one call, the rolls could be swapped.
    const double x = dice(0, 1240), height = dice(140, 280);
    grass(c.at(x, -height, 0.35), meadow.darker(0.12));
  }
}

// Zibble comes up from behind this crest, so it is opaque all along.
void foreground(Canvas c) {
  c.path("M-2 2 L-2 -170 Q260 -196 480 -146 Q620 -114 800 -124 Q1060 -140 1242 -112 L1242 2 Z")
      .gradient(field.ground.lighter(0.15), field.ground.darker(0.12));
  Dice dice(5);
  for (int i = 0; i < 40; ++i) {
    const double x = dice(0, 1240), height = dice(6, 104);
    if (i % 3) {
      grass(c.at(x, -height, 0.55), field.plant);
    } else {
      c.star(x, -height, 7, 4.5, 6).fill(cream);
      c.circle(x, -height, 2.5).fill(gold);
    }
  }
  const Canvas sign = c.at(1110, -178, 1, -4);  // it shows the way to the cloud
  sign.rect(-7, 0, 14, 116, 4).fill(wood.darker());
  sign.path("M-92 0 L-52 -38 L68 -38 L68 38 L-52 38 Z").solid(wood);
  cloud(sign.at(22, 2, 0.7));
  arrow(sign.at(-46, 0, 0.42, -90));
}

// Its seven frames are spread over two sheets.
void kite(Canvas c, int frame, Color color) {
  // Seven frames make one full swing, after which frame 0 fits on again. The second sheet adds 3
  // to its index, so that its four frames carry on from the three of the first.
  const double sway = wave(frame / 7.0);
  const Canvas sail = c.at(c.w / 2 + 14 * sway, 70, 1, 12 + 7 * sway);
  c.curve({{c.w / 2 + 14 * sway, 70}, {c.w / 2 + 10, 330}, {20, c.h}})
      .stroke(white.alpha(0.5), 1.5);
  for (int i = 0; i < 4; ++i) {
    // Each bow is two frames ahead of the one above it, which sends a ripple along the tail.
    sail.at(8 * wave((frame + 2 * i) / 7.0), 66 + 20 * i)
        .path("M-9 -5 L9 5 L9 -5 L-9 5 Z")
        .fill(color.lighter());
  }
  sail.path("M0 -44 L32 -10 L0 54 L-32 -10 Z").fill(color);
  // This outline crosses itself at the middle of the sail. It covers two opposite quarters, the
  // upper right and the lower left, and leaves the plain colour of the diamond in the other two.
  sail.path("M0 -44 L32 -10 L-32 -10 L0 54 Z").fill(color.lighter(0.55));
}

// Tiles overlap their right-hand neighbours a little, so that no scroll offset opens a gap.
void addLayers(Catalogue& add) {
  add.picture(file("bg_back_1"), {1026, 624}, partOf(sky, farCorner));
  add.picture(file("bg_back_1_1"), {256, 624}, partOf(sky, {farCorner.x + 1024, farCorner.y}));
  add.picture(file("bg_back_2"), {1026, 360}, partOf(middleDistance, middleCorner));
  add.picture(file("bg_back_2_1"), {236, 360},
              partOf(middleDistance, {middleCorner.x + 1024, middleCorner.y}));
  add.picture(file("bg_1"), {716, 184}, partOf(foreground, {0, 0}));
  add.picture(file("bg_2"), {526, 228}, partOf(foreground, {714, 0}));
  for (int i = 1; i <= 4; ++i) {
    add.picture(file("bg_item_" + std::to_string(i)), {32, 32},
                [](Canvas c) { sparkle(c.centre(0.3), cream); });
  }
  const auto addKite = [&](const std::string& name, Size cell, Color color) {
    add.sheet(file(name), cell, {.frames = 3, .columns = 3},
              [color](Canvas c, Frame f) { kite(c.at(0, 110), f.index, color); });
    add.sheet(file(name + "_1"), cell, {.frames = 4, .columns = 4},
              [color](Canvas c, Frame f) { kite(c.at(0, 110), f.index + 3, color); });
  };
  addKite("bg_item_5", {208, 600}, pink);
  addKite("bg_item_6", {180, 590}, gold);
}

// All four pictures of it in one: the head is at the origin, the tail 3800 to the right.
void caterpillar(Canvas c) {
  constexpr Color skin = rgb(0xffb04f), spots = rgb(0x4fb3ad);
  // From the tail to the head, so that each ring overlaps the one behind it. Ring 28 has its
  // middle at 110 + 128 * 28 = 3694 and ends near 3768, just inside the four pictures, which reach
  // 3072 + 704 = 3776.
  for (int i = 28; i >= 1; --i) {
    const Canvas ring = c.at(110 + 128 * i, -96 - 12 * wave(i / 5.0));
    for (const double x : {-24, 24}) ring.line({{x, 50}, {x - 8, 80}}).tube(ink.lighter(), 10);
    ring.circle(0, 0, 74).solid(i % 2 ? skin : skin.lighter(0.35));
    ring.circle(8, -24, 16).fill(spots);
  }
  for (const double x : {70, 126}) {
    c.line({{x + 8, -160}, {x, -204}}).stroke(ink, 5);
    c.circle(x, -206, 10).solid(spots);
  }
  c.circle(106, -96, 82).solid(skin.lighter(0.35));
  littleFace(c.at(88, -104, 1.7), Spirits::Delighted);
}

void furrow(Canvas c) {
  for (int x = -20; x < 1300; x += 56) {
    c.oval(x, -92 + 3 * wave(x / 170.0), 44, 15).fill(field.soil.lighter(0.1));
  }
  c.rect(-20, -96, 1320, 8).fill(field.soil.darker(0.15));
}

// The trees of the middle distance before the caterpillar has passed, and what it leaves of them.
void addUpheaval(Catalogue& add) {
  constexpr Color crown = field.plant.mix(field.far, 0.3);
  for (int i = 1; i <= 3; ++i) {
    add.picture(file("bg_back_2_1_" + std::to_string(i)), {120, 170},
                [=](Canvas c) { tree(c.foot(i == 2 ? 0.85 : 0.7), crown); });
  }
  for (int i = 1; i <= 4; ++i) {
    add.picture(file("bg_back_2_2_" + std::to_string(i)), {170, 130}, [=](Canvas c) {
      // The trees lean by 48, 56, 64 and 72 degrees, so that no two of the four look alike. The
      // soil comes after the tree to cover its foot.
      tree(c.at(140, 108, 0.62, -40 - 8 * i), crown);
      c.oval(140, 112, 26, 11).fill(field.soil);
    });
  }
  add.picture(file("bg_back_2_3"), {800, 160},
              [](Canvas c) { speckle(c.at(10, 10), 780, 36, 30, 8, field.soil); });
  add.picture(file("bg_back_2_4"), {1026, 112}, partOf(furrow, {0, 0}));
  add.picture(file("bg_back_2_4_1"), {236, 112}, partOf(furrow, {1024, 0}));
  for (int i = 0; i < 4; ++i) {
    // The last is short enough to leave the screen where the game doesn't enlarge the strip.
    add.picture(file("bg_item_" + std::to_string(9 + i)), {i < 3 ? 1026 : 704, 220},
                partOf(caterpillar, {1024.0 * i, 0}));
  }
}

// A rope from a peg up to the cloud, tied with a bow; `cut` runs from 0 to 1.
void tether(Canvas c, double sway, double cut) {
  // The rope parts at 0.42 of the height, and each end draws back by the gap. In a cell 184 high
  // the middle is at 77; a cut of 0.5 makes the gap 27 and puts the ends at about 50 and 104.
  const double x = c.w / 2, middle = c.h * 0.42, gap = cut * middle * 0.7;
  const auto rope = [&](Point from, Point to) {
    c.line({from, to}).tube(ropeColor, 8);
    // One mark for about every 11 of height. Counting from 1 leaves both ends bare, and a rope
    // shorter than 22 gets no marks.
    const int twists = static_cast<int>(std::abs(to.y - from.y) / 11);
    for (int i = 1; i < twists; ++i) {
      c.at(lerp(from.x, to.x, 1.0 * i / twists), lerp(from.y, to.y, 1.0 * i / twists))
          .path("M-3 2 L3 -2")
          .stroke(ropeColor.darker(0.4), 2);
    }
  };
  const Point upperEnd{x + 5 * sway - 24 * cut, middle - gap};
  const Point lowerEnd{x + 5 * sway + 24 * cut, middle + gap};
  c.circle(x, 13, 9).stroke(ropeColor.darker(0.7), 6);
  rope({x, 22}, upperEnd);
  rope({x, c.h - 40}, lowerEnd);
  // While the cut is 0 both ends are at the same point, and the two loops, one of them mirrored,
  // make a whole bow. Once it is cut, each end takes its own half along.
  for (const Canvas& loop : {c.at(upperEnd), c.at(lowerEnd).mirrored()}) {
    loop.path("M0 0 C-32 -30 -32 30 0 0 Z").solid(red);
    loop.circle(0, 0, 6).solid(red);
  }
  c.oval(x, c.h - 10, 30, 8).fill(field.soil);
  c.at(x, c.h - 8).path("M-12 0 L-15 -40 L15 -40 L12 0 Z").solid(wood);
  c.line({{x - 15, c.h - 32}, {x + 15, c.h - 30}}).tube(ropeColor, 5);
}

void tiedCloud(Canvas c) {
  const Shape body = c.path(
      "M60 204 C-10 204 -8 110 60 108 C56 40 140 16 180 56 C210 -10 310 -4 330 62 "
      "C380 30 440 56 436 96 C520 84 520 150 470 158 Q450 170 410 160 Q380 196 320 180 "
      "Q270 206 210 192 Q130 222 60 204 Z");
  body.gradient(white, rgb(0xdfe6ff)).stroke(duskTop.darker(0.3), 4);
  littleFace(c.at(240, 96, 2));
}

void addPuzzle(Catalogue& add) {
  add.picture(file("bg_item_8"), {512, 214}, tiedCloud);
  // The cloud's touch area is tried before the ropes, so it stops short of the highest.
  add.picture(file("obj_1"), {404, 164}, [](Canvas) {});
  add.picture(file("bg_item_7"), {460, 56},  // its shadow
              [](Canvas c) { c.oval(230, 28, 226, 25).fill(ink.alpha(0.14)); });
  constexpr std::array<Size, 4> tethers{{{100, 134}, {82, 184}, {82, 182}, {104, 148}}};
  // The order of the sizes decides the names, obj_2 to obj_5, so the list can't be reordered
  // without giving the ropes each other's cells.
  for (int number = 2; const Size cell : tethers) {
    const std::string name = "obj_" + std::to_string(number++);
    add.sheet(file(name), cell, {.frames = 3, .columns = 3},
              [](Canvas c, Frame f) { tether(c, wave(f.phase()), 0); });
    // The cuts are 0.25, 0.5 and 0.75: the rope has already parted in the first frame, and the
    // sway is held at 0.
    add.sheet(file(name + "_1"), cell, {.frames = 3, .columns = 3},
              [](Canvas c, Frame f) { tether(c, 0, (f.index + 1) / 4.0); });
  }
  add.picture(file("obj_6"), {90, 134}, [](Canvas c) { flower(c.foot(), pink); });
  add.picture(file("obj_7"), {104, 160}, [](Canvas c) { flower(c.foot(1.2), cream); });
}

}  // namespace

void addStage2(Catalogue& add) {
  addLayers(add);
  addUpheaval(add);
  addPuzzle(add);
}

}  // namespace standin
