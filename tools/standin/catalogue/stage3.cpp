// Stage 3: a garden. Four dry beds feed the roots of one great plant, each with water of its own
// colour: blue and yellow rain, red juice from a barrel, and the green that two tubs mix from the
// rains. The plant's blossoms wake the snail that sleeps on the way down.
#include <array>
#include <cmath>

#include "standin/catalogue.h"
#include "standin/critters.h"
#include "standin/motifs.h"
#include "standin/room_space.h"

namespace standin {
namespace {

// Paints the third stage: the garden and its distance, the sources of coloured water, and the
// sheets that fill the beds, tubs and basin. The tables of vessels are what ties it together. The
// garden drawing paints its containers from them and the water sheets take their sizes from them,
// so a vessel that is moved or resized there changes in both. The four colours of water are shared
// in the same way by sources, beds and inventory drops. As the garden is cut into several tiles,
// its drawing must come out the same in every call.
constexpr Color blueRain = blue.lighter(0.1), yellowRain = yellow, juice = red;
constexpr Color mixedRain = rgb(0x35d95a), stalk = garden.plant.lighter(0.1);
constexpr Point plantHeart{140, -684};

// Something that holds water. Its corner and size are those of the water's surface.
struct Vessel {
  Point corner;
  Size size;

  // Corners count height upwards and a canvas counts downwards, hence the minus signs. The first
  // bed, with its corner at (442, 176) and a size of 174 by 56, has its centre at (529, -204).
  Point centre() const { return {corner.x + size.w / 2.0, -corner.y - size.h / 2.0}; }
};

struct Bed {
  Vessel vessel;
  Color wants;
};

// addPuzzle names the water sheets by the order of this list, obj_3 for the first bed to obj_6 for
// the last, so reordering it would exchange their pictures.
constexpr std::array<Bed, 4> beds{{{{{442, 176}, {174, 56}}, blueRain},
                                   {{{612, 242}, {178, 50}}, yellowRain},
                                   {{{684, 332}, {176, 50}}, juice},
                                   {{{688, 410}, {140, 40}}, mixedRain}}};
// The two must keep the same size, because addPuzzle makes the water for a tub to the measure of
// the first one only.
constexpr std::array<Vessel, 2> tubs{{{{1040, 210}, {160, 40}}, {{1230, 192}, {160, 40}}}};
constexpr Vessel basin{{1074, 98}, {212, 64}};

std::string file(const std::string& name) { return "bg/s3/s3_" + name + ".png"; }
std::string itemFile(int number) { return file("bg_item_" + std::to_string(number)); }

// Seen from above at a slant. Returns a canvas about the middle of its opening.
Canvas vessel(Canvas c, const Vessel& v, Color side, Color inside) {
  const Canvas top = c.at(v.centre());
  const double rx = v.size.w / 2.0, ry = v.size.h / 2.0;
  top.oval(0, 12, rx, ry + 2).solid(side.darker(0.2));
  top.oval(0, 0, rx + 2, ry + 2).solid(side);
  // The insets of 9 and 6 are also those of liquid. Changed here alone, a full pool would no
  // longer fit the opening.
  top.oval(0, 0, rx - 9, ry - 6).solid(inside, 2);
  return top;
}

void liquid(Canvas c, Frame f, Color color) {
  // Counting from 1 means that the first frame already holds some water. With four frames the
  // level goes from 0.25 to 1, and the pool is scaled to 0.475, 0.65, 0.825 and 1.
  const double level = (f.index + 1.0) / f.count;
  const Canvas pool = c.centre(lerp(0.3, 1, level));
  const double rx = c.w / 2 - 9, ry = c.h / 2 - 6;
  pool.oval(0, 0, rx, ry).gradient(color.darker(0.15), color.lighter(0.35));
  pool.oval(rx * 0.3, ry * 0.15, rx * 0.3, ry * 0.36).stroke(color.lighter(0.7), 2);
  pool.oval(-rx * 0.3, -ry * 0.3, rx * 0.3, ry * 0.2).fill(color.lighter(0.6));
}

void lawn(Canvas c) {
  for (int x = 0; x < 1540; x += 76) {
    bush(c.at(x, -462, 0.8 + 0.16 * wave(x / 330.0)).scaled(1.3, 0.8), garden.plant.lighter(0.2));
  }
  c.rect(-2, -468, 1500, 470).gradient(garden.ground.lighter(0.3), garden.ground);
  c.curve({{1030, -380}, {950, -270}, {850, -160}, {620, -104}, {380, -84}})
      .stroke(cream.alpha(0.4), 62);
  // Seeded anew in every call, since the garden is painted again for each tile. Otherwise the
  // grass would fall in other places and break off at the seams.
  Dice dice(3);
  for (int i = 0; i < 60; ++i) {
    const double x = dice(0, 1496), height = dice(20, 440);
    grass(c.at(x, -height, 0.45), garden.plant.alpha(0.4));
  }
}

Shape wayDown(Canvas c) { return c.oval(200, -90, 146, 48); }

void greatPlant(Canvas c) {
  for (const Bed& bed : beds) {
    const Point to = bed.vessel.centre();
    // A root drops steeply and then flattens: at 40 percent of the way across, it has about 62
    // percent of the descent behind it. For the first bed, the second point is near (272, -276)
    // and the end at (529, -204).
    c.curve({{100, -430},
             {lerp(100, to.x, 0.4), lerp(-430, to.y, 0.62) + 14},
             {lerp(100, to.x, 0.7), lerp(-430, to.y, 0.8) - 8},
             to})
        .stroke(garden.soil.mix(wood, 0.6).alpha(0.7), 7);
  }
  c.oval(104, -430, 74, 20).fill(garden.soil);
  c.curve({{104, -434}, {126, -520}, {122, -610}, plantHeart}).tube(stalk, 20);
  leaf(c.at(114, -456, 1.3, 68), stalk);
  leaf(c.at(106, -470, 1, -62), stalk);
}

void mixingTubs(Canvas c) {
  // The pipes come first, so that the tubs hide their upper ends and the basin the lower ones.
  c.path("M1120 -220 Q1110 -170 1140 -140").tube(steel, 12);
  c.path("M1310 -200 Q1300 -150 1250 -136").tube(steel, 12);
  for (const Vessel& tub : tubs) {
    drop(vessel(c, tub, steel.lighter(), steel.darker(0.4)).at(0, 0, 0.24), white);
  }
  vessel(c, basin, stone.lighter(0.4), stone.darker(0.35));
  const Canvas sign = c.at(1372, -112, 1, 3);  // the recipe for green
  sign.rect(-5, 0, 10, 62, 3).fill(garden.soil);
  sign.rect(-76, -28, 152, 56, 10).fill(cream).stroke(wood, 5);
  drop(sign.at(-54, 0, 0.38), blueRain);
  drop(sign.at(-4, 0, 0.38), yellowRain);
  drop(sign.at(52, 0, 0.38), mixedRain);
  sign.path("M-35 4 L-23 4 M-29 -2 L-29 10 M18 0 L30 0 M18 8 L30 8").stroke(ink);
}

// Its spout, where the juice hangs once the bung is out, and the saucer that the juice falls on.
void juiceBarrel(Canvas c) {
  const Canvas barrel = c.at(1320, -384);
  barrel.oval(0, 0, 92, 14).fill(ink.alpha(0.12));
  const Shape staves = barrel.path("M-64 0 Q-96 -94 -64 -188 L64 -188 Q96 -94 64 0 Z");
  // The hoops are straight bars, wider than the barrel; clipping them to the staves gives them its
  // curved sides.
  staves.fill(wood).clip([&] {
    for (const double x : {-42, 0, 42}) barrel.rect(x, -190, 2, 190).fill(wood.darker());
    for (const double y : {-170, -32}) barrel.rect(-90, y, 180, 14).fill(steel);
  });
  for (const double x : {-40, -12, 16, 42}) barrel.circle(x, -194, 15).solid(juice, 2);
  // The bung that addSources paints has a radius of 37 and so covers this spout of 27.
  c.circle(1296, -474, 27).solid(ink.lighter(0.15));
  drop(c.at(1294, -463, 0.56), juice);
  c.oval(1208, -350, 54, 14).fill(cream).stroke(stone);
}

void grounds(Canvas c) {
  lawn(c);
  wayDown(c).gradient(garden.soil.darker(0.4), ink.darker()).stroke(garden.soil, 10);
  // Painted before the beds, whose rims have to cover the ends of the roots.
  greatPlant(c);
  for (const Bed& bed : beds) {
    const Canvas soil = vessel(c, bed.vessel, bed.wants, garden.soil.lighter(0.25));
    drop(soil.at(0, 0, bed.vessel.size.h / 140.0), bed.wants);
  }
  mixingTubs(c);
  juiceBarrel(c);
  c.path("M976 -262 L984 -216 L1016 -216 L1024 -262 Z").fill(orange.darker(0.15));  // a worm's pot
  c.rect(970, -268, 60, 13, 4).fill(orange.darker(0.05));
}

// Tiles overlap their neighbours a little, so that no scroll offset opens a gap.
void addGrounds(Catalogue& add) {
  add.picture(file("bg_1"), {1026, 514}, partOf(grounds, {0, 0}));
  // The upper tiles exist where something tall stands. This one, from 512 to 712, holds the top of
  // the plant, whose heart is at 684; bg_1_3 takes the top of the barrel.
  add.picture(file("bg_1_1"), {260, 200}, partOf(grounds, {0, 512}));
  add.picture(file("bg_1_2"), {514, 16}, partOf(grounds, {512, 512}));
  add.picture(file("bg_1_3"), {472, 88}, partOf(grounds, {1024, 512}));
  add.picture(file("bg_1_4"), {472, 514}, partOf(grounds, {1024, 0}));
  // The near edge of the way down, which Zibble drops behind.
  add.picture(itemFile(6), {340, 80}, [](Canvas c) {
    grounds(roomBehind(c, {26, 0}));
    // The border of the way down is 10 wide and half of it lies inside the oval of 146 by 48, so
    // erasing 141 by 43 takes out the hole and leaves the border whole. The picture ends at a
    // height of 80, below the oval's middle at 90, which leaves only the near edge in it.
    roomBehind(c, {26, 0}).oval(200, -90, 141, 43).erase();
  });
  const auto addFringe = [&](const std::string& name, int width) {
    add.picture(file(name), {width, 48}, [](Canvas c) {
      // The width serves as the seed. All four fringes have different widths and so get different
      // grass, yet each looks the same on every run.
      Dice dice(static_cast<std::uint32_t>(c.w));
      for (int x = 30; x < c.w - 28; x += 52) grass(c.at(x, c.h, dice(0.7, 1.15)), garden.plant);
    });
  };
  addFringe("bg_front_1", 476);
  addFringe("bg_front_2", 512);
  addFringe("bg_front_2_1", 286);
  addFringe("bg_front_2_2", 222);
}

// In the middle layer's own coordinates. The chimney pots and a window are pictures of their own.
void village(Canvas c) {
  c.path("M-2 2 L-2 -120 Q200 -190 440 -120 Q640 -70 860 -116 Q1200 -180 1518 -110 L1518 2 Z")
      .fill(garden.far);
  const auto house = [&](double x, double height) {
    c.rect(x + 20, -height - 44, 18, 44).fill(garden.accent.darker(0.2));
    c.rect(x - 44, -height, 100, height).fill(cream.darker(0.04));
    c.at(x + 6, -height).path("M-62 2 L-8 -44 L62 2 Z").fill(garden.accent.lighter(0.2));
    c.rect(x - 26, 14 - height, 22, 24, 6).fill(blue.lighter(0.6));
  };
  house(632, 118);
  // This house reaches from 1004 to 1104, across the seam at 1024. Both tiles draw it whole and
  // each keeps its own part.
  house(1048, 200);
  c.rect(1090, -140, 50, 140).fill(cream.darker(0.08));
  c.path("M1090 -138 L1104 -168 L1148 -138 Z").fill(garden.accent.lighter(0.2));
  for (const double x : {380, 780, 850, 1440})
    tree(c.at(x, -90, 0.42), garden.far.mix(garden.plant, 0.35));
}

void addDistance(Catalogue& add) {
  // Taller than the room, because the view of a watering looks a little past its top.
  add.picture(file("bg_back_1"), {514, 466},
              [](Canvas c) { c.all().gradient(garden.sky, garden.horizon); });
  add.picture(file("bg_back_2"), {1026, 250}, partOf(village, {0, 0}));
  add.picture(file("bg_back_2_1"), {492, 250}, partOf(village, {1024, 0}));
  add.picture(itemFile(9), {150, 40},
              [](Canvas c) { cloud(c.centre().scaled(1.4, 0.6), white.alpha(0.5)); });
  for (const int smoke : {10, 11}) {
    add.picture(itemFile(smoke), {36, 26}, [](Canvas c) { cloud(c.centre(0.34)); });
  }
  for (const int chimneyPot : {12, 13}) {
    add.picture(itemFile(chimneyPot), {30, 10},
                [](Canvas c) { c.rect(1, 1, 28, 9, 3).fill(garden.soil); });
  }
  add.sheet(itemFile(14), {42, 36}, {.frames = 4, .columns = 4}, [](Canvas c, Frame f) {
    c.rect(14, 2, 24, 26, 6).fill(gold.lighter(0.2 + 0.4 * f.t()));
  });
  for (int glint = 15; glint <= 19; ++glint) {
    add.picture(itemFile(glint), {24, 24}, [](Canvas c) { sparkle(c.centre(0.22)); });
  }
}

void butterfly(Canvas c, Frame f, Color color) {
  const Canvas body = c.centre(0.8, 20).at(0, -3 * f.index);
  for (const Canvas& side : {body, body.mirrored()}) {
    // The wings narrow from full width to 0.4 over the four frames. A sixth frame would bring the
    // width to 0.
    const Canvas wing = side.scaled(1 - 0.2 * f.index, 1);
    wing.oval(13, 10, 11, 10).fill(color.lighter(0.4));
    wing.oval(17, -9, 16, 14).fill(color);
  }
  body.line({{0, -14}, {0, 14}}).stroke(ink.lighter(), 5);
}

// One of the great plant's buds, opening at `place` in the room.
struct Bud {
  int picture;
  // Counted upwards from the ground like the corner of a tile, whereas `place` is in canvas
  // coordinates and has negative heights.
  Point corner;
  Size cell;
  Grid grid;
  Point place;
};

void addLife(Catalogue& add) {
  constexpr std::array<Bud, 4> buds{{{1, {84, 636}, {158, 126}, {6, 6}, {194, -714}},
                                     {2, {76, 558}, {204, 174}, {6, 4}, {218, -618}},
                                     {3, {0, 678}, {232, 146}, {6, 4}, {104, -768}},
                                     {5, {0, 570}, {236, 186}, {5, 4}, {66, -626}}}};
  for (const Bud& bud : buds) {
    add.sheet(itemFile(bud.picture), bud.cell, bud.grid, [bud](Canvas c, Frame f) {
      const Canvas scene = roomBehind(c, bud.corner);
      // The stem starts at the edge of the plant's face, which some of the buds are drawn over.
      const double face = 35 / std::hypot(bud.place.x - plantHeart.x, bud.place.y - plantHeart.y);
      const Point from{lerp(plantHeart.x, bud.place.x, face),
                       lerp(plantHeart.y, bud.place.y, face)};
      scene.line({from, bud.place}).tube(stalk, 7);
      const Color petals = bud.picture % 2 ? garden.accent : white;
      // Frame 0 is the closed bud, painted after this branch. The other frames show the blossom,
      // which grows to 0.92 and turns through 60 degrees by the last.
      if (f.index > 0) {
        blossom(scene.at(bud.place, lerp(0.4, 0.92, f.t()), 60 * f.t()), petals, 7);
        return;
      }
      const Canvas closed = scene.at(bud.place);
      closed.oval(0, -6, 14, 19).solid(petals);
      for (const double lean : {-38, 38}) leaf(closed.at(0, 16, 0.36, lean), stalk.lighter());
    });
  }
  add.picture(itemFile(4), {64, 64}, [](Canvas c) {
    c.circle(32, 32, 29).solid(stalk.lighter(0.3));
    littleFace(c.at(32, 28, 0.7));
  });
  add.sheet(itemFile(7), {146, 130}, {.frames = 4, .columns = 4},
            [](Canvas c, Frame f) { butterfly(c.at(30, -20), f, white); });
  add.sheet(itemFile(8), {118, 116}, {.frames = 4, .columns = 4},
            [](Canvas c, Frame f) { butterfly(c, f, garden.accent); });
  add.picture(file("obj_13"), {64, 64}, [](Canvas) {});  // the touch area of the worm's pot
  add.sheet(file("obj_13_1"), {66, 56}, {.frames = 6, .columns = 6}, [](Canvas c, Frame f) {
    const Point head{44 + 4 * wave(f.t()), lerp(42, 16, ramp(f.t(), 0, 0.6))};
    // The worm's body begins at 60, below the clip's edge at 52, so its lower end stays hidden and
    // it seems to come up out of the pot.
    c.rect(0, 0, c.w, 52).clip([&] {
      c.curve({{45, 60}, {41, 44}, head}).tube(pink, 18);
      littleFace(c.at(head, 0.28));
    });
  });
}

void rainCloud(Canvas c, Color rain) {  // 190 across
  for (const double x : {-48, 0, 48}) drop(c.at(x, x == 0 ? 56 : 50, 0.3), rain);
  c.path(
       "M-62 32 C-104 32 -102 -18 -64 -16 C-64 -62 -6 -74 12 -38 C34 -58 70 -42 64 -12 "
       "C104 -14 104 32 62 32 Z")
      .solid(rain.lighter(0.25), 4);
  littleFace(c.at(-4, -6, 1.1));
}

void snail(Canvas c, Spirits spirits) {  // stands, 370 long; it faces left
  for (const double x : {-152, -112}) {
    const double top = spirits == Spirits::Asleep ? -146 : -178;
    c.line({{x * 0.5 - 64, -110}, {x, top}}).tube(cream, 6);
    c.circle(x, top, 9).solid(cream);
  }
  c.path(
       "M-130 0 C-196 0 -186 -70 -176 -96 C-160 -140 -96 -136 -84 -90 L110 -70 Q150 -30 184 -14 "
       "Q184 2 150 0 Z")
      .solid(cream.mix(gold, 0.25), 4);
  c.circle(30, -118, 94).solid(garden.accent.lighter(0.15), 4);
  Points spiral;
  // Twenty points, an eighth of a turn apart, make a little over two turns. The last has a radius
  // of 4 + 3.9 * 19 = 78, inside the shell's 94.
  for (int i = 0; i < 20; ++i) spiral.push_back(polar(4 + 3.9 * i, 45 * i));
  c.at(30, -118).curve(spiral).stroke(garden.accent.darker(0.3), 6);
  littleFace(c.at(-132, -82, 1.1), spirits);
}

void addSources(Catalogue& add) {
  add.picture(file("obj_1"), {202, 150}, [](Canvas c) { rainCloud(c.centre(), blueRain); });
  add.picture(file("obj_2"), {202, 150}, [](Canvas c) { rainCloud(c.centre(), yellowRain); });
  add.sheet(file("obj_7"), {80, 88}, {.frames = 6, .columns = 6}, [](Canvas c, Frame f) {
    const Canvas bung = c.centre(1, -50 * f.index);
    bung.circle(0, 0, 37).solid(wood.lighter(0.45), 4);
    drop(bung.at(0, 0, 0.5), juice);
  });
  // The juice falls from the spout, splashes, and ends as a drop on the saucer.
  add.sheet(file("obj_8"), {114, 66}, {.frames = 8, .columns = 8}, [](Canvas c, Frame f) {
    const double splash = arch((f.index - 2) / 5.0);
    const Canvas foot = c.at(lerp(84, 57, ramp(f.index, 0, 2)), 60);
    // The shift of -28 is applied within the scaling, so the drop flattens down onto its foot and
    // not about its own middle. A full splash would make it 2.2 times as wide and 0.4 times as
    // high.
    drop(foot.scaled(1 + 1.2 * splash, 1 - 0.6 * splash).at(0, -28, 0.58), juice);
  });
  const auto addItem = [&](int number, Color color) {
    add.picture("ui/item/s3_inven_item_" + std::to_string(number) + ".png", {80, 80},
                [color](Canvas c) { drop(c.centre(0.68), color); });
  };
  addItem(1, blueRain);
  addItem(2, yellowRain);
  addItem(8, juice);
  addItem(14, mixedRain);
}

// Tap a cloud, take its rain to the bed of that colour, and a flower opens.
void helpStory(Canvas c, Frame f) {
  // Here the origin is the picture's upper left corner, so the vessel's height is given as
  // negative: centre() turns (84, -132) and 120 by 36 into (144, 114).
  const Canvas bed = vessel(c, {{84, -132}, {120, 36}}, blueRain, f.index == 2 ? blueRain : wood);
  rainCloud(c.at(56, 42, 0.54), blueRain);
  if (f.index == 0) hand(c.at(70, 50, 0.6, -20));
  if (f.index == 1) {
    drop(c.at(146, 40, 0.44), blueRain);
    arrow(c.at(146, 86, 0.36, 180));
  }
  if (f.index == 2) flower(bed.at(0, 4, 0.84), garden.accent);
}

void addPuzzle(Catalogue& add) {
  const auto addLiquid = [&](const std::string& name, const Vessel& v, Color color) {
    add.sheet(file(name), v.size, {.frames = 4, .columns = 4},
              [color](Canvas c, Frame f) { liquid(c, f, color); });
  };
  for (int number = 3; const Bed& bed : beds) {
    addLiquid("obj_" + std::to_string(number++), bed.vessel, bed.wants);
  }
  addLiquid("obj_10", tubs[0], blueRain);
  addLiquid("obj_11", tubs[0], yellowRain);
  addLiquid("obj_10_1", tubs[0], juice);
  // Of the three colours that the basin can take, only mixedRain is wanted by a bed.
  addLiquid("obj_9", basin, mixedRain);
  addLiquid("obj_9_1", basin, violet);
  addLiquid("obj_9_2", basin, orange);
  add.sheet(file("obj_12"), {404, 248}, {.frames = 4, .columns = 2}, [](Canvas c, Frame f) {
    // The snail stands on the origin of its canvas, so this scaling makes its back rise and fall
    // by 2 percent while its foot stays put.
    snail(c.at(216, 232).scaled(1, 1 + 0.02 * wave(f.phase())), Spirits::Asleep);
    for (int i = 0; i < f.index; ++i) {
      c.at(104 + 16 * i, 74 - 26 * i, 0.7 + 0.2 * i)
          .path("M-8 -8 L8 -8 L-8 8 L8 8")
          .stroke(white, 4);
    }
  });
  add.sheet(file("obj_12_1"), {404, 248}, {.frames = 3, .columns = 2}, [](Canvas c, Frame f) {
    // At a t of 0 the snail is at (216, 232), where it slept, so the two sheets join without a
    // jump. Squaring t makes it set off slowly. At 1 it is at (-74, 162), scaled to 0.74, with
    // most of it past the left edge.
    snail(c.at(216 - 290 * f.t() * f.t(), 232 - 70 * f.t(), 1 - 0.26 * f.t()), Spirits::Delighted);
  });
  add.sheet("help/s3_help.png", {214, 148}, {.frames = 3, .columns = 3}, helpStory);
}

}  // namespace

void addStage3(Catalogue& add) {
  addGrounds(add);
  addDistance(add);
  addLife(add);
  addSources(add);
  addPuzzle(add);
}

}  // namespace standin
