// The tower room at night, whose floor, walls and ceiling can all be walked on. The last stage
// plays here too, and brings only its puzzle.
#include <cmath>

#include "standin/catalogue.h"
#include "standin/catalogue/tower.h"
#include "standin/characters.h"
#include "standin/motifs.h"

namespace standin {
namespace {

constexpr Palette tower{rgb(0x252a5e), rgb(0x6a5aa0), rgb(0x4d7f8c), rgb(0xd9b283),
                        rgb(0x8d6752), rgb(0x5fae84), rgb(0xffe9a0)};
constexpr Color ice = rgb(0xbfeaff), bramble = rgb(0xb07a48);
constexpr double roomSide = 1024;

std::string s5(const std::string& name) { return "bg/s5/s5_" + name + ".png"; }
std::string item(int number) { return s5("bg_item_" + std::to_string(number)); }
std::string npc(const std::string& name) { return "npc/s5_char_" + name + ".png"; }

// The point of the room picture that the stage, which measures upward, calls (x, y).
Canvas place(Canvas c, double x, double y, double scale = 1) {
  return c.at(x, roomSide - y, scale);
}

// The boards along the lower edge of the room; turned, they line the other three.
void walkway(Canvas c, Color color) {
  constexpr double depth = 128, half = roomSide / 2, inner = half - depth;
  c.poly({{-half, half}, {-inner, inner}, {inner, inner}, {half, half}})
      .gradient(color.darker(0.2), color);
  for (int i = -6; i <= 6; ++i) {
    c.line({{inner * i / 6, inner}, {half * i / 6, half}}).stroke(tower.soil.alpha(0.45));
  }
  c.rect(-inner - 6, inner - 8, 2 * inner + 12, 14, 5).fill(tower.soil);
}

void stoneWall(Canvas c) {
  c.all().gradient(tower.far.darker(0.3), tower.far);
  Dice dice(5);
  for (int row = 0; row < 14; ++row) {
    for (int column = 0; column < 8; ++column) {
      c.rect(76 + 108 * column + row % 2 * 54, 134 + 54 * row, 100, 46, 12)
          .fill(white.alpha(dice(0.01, 0.07)));
    }
  }
  const Canvas sill = place(c, 500, 424);
  c.glow(500, 470, 380, tower.accent.alpha(0.16));
  archway(sill, 300, 280).fill(stone.mix(tower.far, 0.3));
  archway(sill, 264, 262).erase();
  sill.rect(-168, -4, 336, 22, 8).fill(stone.lighter(0.1));
}

void key(Canvas c) {
  c.path("M-14 0 L46 0 M42 0 L42 15 M28 0 L28 12").tube(gold, 7);
  c.circle(-30, 0, 14).tube(gold, 8);
}

// A paper lantern. Lit with orange, it gives up the door's key.
void lantern(Canvas c) {
  c.path("M0 -76 L0 -40").tube(tower.soil, 3);
  c.circle(0, -78, 7).solid(tower.soil);
  c.glow(0, 0, 80, orange.alpha(0.4));
  c.oval(0, 0, 42, 38).solid(cream.mix(orange, 0.3));
  c.oval(0, 0, 22, 38).stroke(orange.alpha(0.5), 2);
  for (const double y : {-44, 34}) c.rect(-17, y, 34, 10, 3).solid(orange);
  drop(c.at(0, -2, 0.44), orange);
}

// It climbs the back wall's left edge, and the ferns grow out of it.
void ivy(Canvas c) {
  Points stem;
  for (int i = 0; i <= 19; ++i) stem.push_back({150 + 9 * wave(i / 4.0), 890 - 40.0 * i});
  c.curve(stem).stroke(tower.plant.darker(0.3), 6);
  for (std::size_t i = 0; i < stem.size(); ++i) {
    c.at(stem[i], 1, i % 2 ? 50 : -50).oval(0, -15, 10, 16).fill(tower.plant.darker(i % 3 * 0.12));
  }
  bush(place(c, 214, 130, 0.7).scaled(1.2, 0.6), tower.plant.darker(0.15));
}

// Where the ceiling's boards have broken away, the night looks in.
void ceilingGap(Canvas c) {
  c.path(
       "M0 76 L-8 52 L4 40 L-10 14 L2 2 L-6 -22 L40 -14 L58 -30 L110 -18 L150 -32 L176 -16 "
       "L230 -24 L222 4 L234 20 L221 44 L231 56 L224 76 Z")
      .gradient(tower.sky.darker(0.4), tower.sky)
      .stroke(tower.soil.darker(0.2), 5);
  speckle(c.at(12, -8), 200, 74, 9, 2.5, tower.accent);
}

// What the stages' transparent touch areas lie over, and what their figures stand on.
void fixtures(Canvas c) {
  lantern(place(c, 642, 196));
  const Canvas pond = place(c, 248, 92);
  pond.oval(0, 0, 74, 27).solid(water);
  pond.oval(22, 3, 24, 9).solid(leafGreen, 2);
  blossom(pond.at(24, -6, 0.22), pink);
  pond.path("M-52 -2 Q-36 -12 -18 -8").stroke(white.alpha(0.7));
  mushroom(place(c, 928, 90, 1.14).scaled(0.85, 1), tower.plant.mix(water, 0.5));
  const Canvas socket = place(c, 420, 784);
  socket.circle(0, 0, 52).solid(stone.mix(tower.far, 0.3));
  sunRays(socket.at(0, 0, 0.92)).fill(tower.sky).stroke(gold.alpha(0.8), 2.5);
  for (const double x : {142, 660}) ceilingGap(place(c, x, 964));
}

void addBackdrops(Catalogue& add) {
  add.picture(s5("bg_1"), {1024, 1024}, [](Canvas c) {
    stoneWall(c);
    for (const double turn : {90, 180, 270, 0}) {
      walkway(c.centre(1, turn), tower.ground.darker(0.22 * arch(turn / 360)));
    }
    ivy(c);
    fixtures(c);
  });
  // Seen through the window, which lies at its right end.
  add.picture(s5("bg_back_1"), {720, 390}, [](Canvas c) {
    c.all().gradient(tower.sky, tower.horizon.lighter(0.15));
    speckle(c.at(390, 20), 310, 210, 30, 2.6, cream);
    c.glow(476, 116, 80, tower.accent.alpha(0.4));
    c.path("M482 84 C432 88 436 156 486 148 Q500 144 506 134 C470 140 460 104 482 84 Z")
        .fill(tower.accent);
    hills(c, 256, 18, 4, tower.sky.mix(tower.far, 0.4));
  });

  constexpr Color shade = tower.plant.darker(0.62);
  add.picture(s5("bg_front_1"), {170, 120}, [=](Canvas c) {
    grass(c.at(56, 104, 2.4), shade);
    bush(c.at(64, 122).scaled(1.9, 0.8), shade);
  });
  add.picture(s5("bg_front_1_1"), {60, 160}, [=](Canvas c) { bush(c.at(60, 90, 1, -90), shade); });
  add.picture(s5("bg_front_2"), {130, 120},
              [=](Canvas c) { grass(c.at(116, 60, 1.5, -90), shade); });
}

// A frond that stands on the origin, 100 high.
void fern(Canvas c, double sway) {
  Canvas joint = c;
  for (int i = 0; i < 7; ++i) {
    const double reach = 22 - 2.4 * i;
    joint.line({{0, 0}, {0, -14}}).stroke(tower.plant.darker(0.15));
    joint = joint.at(0, -14, 1, sway);
    for (const double side : {-1, 1}) {
      joint.turned(-25 * side).oval(side * reach / 2, 0, reach / 2, 4.5).fill(tower.plant);
    }
  }
}

void addFern(Catalogue& add, int number, Size cell, Point foot, double scale, double lean) {
  add.sheet(item(number), cell, {3, 3},
            [=](Canvas c, Frame f) { fern(c.at(foot, scale, lean), -2 + 0.6 * wave(f.phase())); });
}

void addScenery(Catalogue& add) {
  // A trickle down the left wall, and its drip.
  add.sheet(item(1), {52, 634}, {3, 3}, [](Canvas c, Frame f) {
    c.rect(16, 4, 20, 626, 10).fill(water.alpha(0.55));
    for (int i = 0; i < 10; ++i) {
      c.rect(21 + i % 2 * 6, 10 + 60 * (i + f.phase()), 4, 20, 2).fill(white.alpha(0.6));
    }
  });
  add.sheet(item(17), {28, 72}, {3, 3},
            [](Canvas c, Frame f) { c.oval(14, 10 + 25 * f.index, 4, 7).fill(water); });
  // A glitter of dust in the moonlight.
  add.sheet(item(2), {326, 766}, {2, 2}, [](Canvas c, Frame f) {
    Dice dice(2);
    for (int i = 0; i < 12; ++i) {
      const Point p{dice(20, 250), dice(90, 700)};
      sparkle(c.at(p, (i + f.index) % 2 ? 0.14 : 0.08), tower.accent.alpha(0.6));
    }
  });
  // Fireflies, which the game blinks.
  for (int number = 3; number <= 7; ++number) {
    add.picture(item(number), {40, 40}, [](Canvas c) {
      c.glow(20, 20, 19, tower.accent.alpha(0.7));
      c.circle(20, 20, 3.5).fill(tower.accent);
    });
  }
  add.picture(item(12), {190, 30}, [](Canvas c) {
    for (const double x : {20, 74, 168}) grass(c.at(x, 29, 0.6), tower.plant);
  });
  add.picture(item(15), {70, 70}, [](Canvas c) { bush(c.at(2, 35, 0.6, 90), tower.plant); });
  addFern(add, 18, {124, 104}, {4, 86}, 1, 66);
  addFern(add, 19, {108, 124}, {30, 2}, 0.7, 172);
  addFern(add, 20, {134, 56}, {2, 34}, 0.8, 92);
  addFern(add, 21, {118, 180}, {56, 179}, 1.5, 8);
  addFern(add, 22, {146, 60}, {2, 36}, 0.8, 92);
}

void frog(Canvas c) {
  c.path("M-14 10 L-34 20 L-44 12 M14 12 L24 26").tube(green, 6);
  c.oval(0, 0, 28, 20).solid(green);
  for (const double x : {0, 18}) {
    c.circle(x, -19, 8).solid(white, 2);
    c.circle(x + 2, -19, 3.5).fill(ink);
  }
  c.arc(10, -8, 13, 120, 220).stroke(ink, 2.5);
}

// An owl in a jug, a frog for the pond, and a watering can. The frog and the can's drops stay on
// their last frame, which is therefore empty.
void addToys(Catalogue& add) {
  add.sheet(s5("obj_10"), {54, 104}, {5, 5}, [](Canvas c, Frame f) {
    const Canvas owl = c.at(27, lerp(56, 28, f.t()));
    owl.path("M-17 34 L-17 -22 L-7 -15 L7 -15 L17 -22 L17 34 Z").solid(wood);
    for (const double x : {-8, 8}) {
      owl.circle(x, -5, 7).solid(cream, 1.5);
      owl.circle(x, -5, 3).fill(ink);
    }
    owl.poly({{-4, 3}, {4, 3}, {0, 11}}).fill(gold);
    c.path("M6 58 L48 58 Q56 84 42 94 L12 94 Q-2 84 6 58 Z").solid(blue.lighter(0.2));
    c.rect(2, 94, 50, 8, 3).solid(tower.soil);
  });
  add.picture(s5("obj_11"), {156, 90}, [](Canvas) {});
  add.sheet(item(16), {126, 126}, {8, 8}, [](Canvas c, Frame f) {
    if (f.index < 6) frog(c.at(63, 84 - 44 * arch(f.index / 6.0), 1, 14 * f.index - 25));
    if (f.index == 6) c.oval(63, 104, 40, 12).stroke(white, 4);
  });
  // It keeps to the right of its cell, clear of the last stage's plant.
  add.sheet(s5("obj_12"), {176, 192}, {3, 3}, [](Canvas c, Frame f) {
    const Canvas can = c.at(134, 66, 1, f.index == 2 ? 0 : -14 - 12 * f.index);
    can.circle(0, 22, 20).tube(steel, 4);
    can.line({{-24, 64}, {-56, 38}}).tube(steel, 8);
    can.at(-59, 35, 1, 40).oval(0, 0, 6, 13).solid(gold);
    can.rect(-28, 26, 56, 52, 9).solid(steel.lighter(0.2));
    drop(can.at(0, 52, 0.3));
    c.circle(134, 66, 6).solid(tower.soil);
  });
  add.sheet(s5("obj_12_1"), {100, 114}, {5, 5}, [](Canvas c, Frame f) {
    if (f.index == f.count - 1) return;
    for (int i = 0; i < 3; ++i) drop(c.at(22 + 13 * i, 10 + 26 * f.index + i % 2 * 14, 0.16));
  });
}

void lockedDoor(Canvas c) {
  doorway(c);
  archway(c, 156, 206).solid(wood).clip([&] {
    for (const double x : {-47, -16, 16, 47}) c.line({{x, 0}, {x, -210}}).stroke(wood.darker());
  });
  c.circle(0, -152, 29).solid(gold);
  c.circle(0, -159, 9).fill(ink);
  c.poly({{0, -162}, {9, -136}, {-9, -136}}).fill(ink);
}

// Stands on the origin, 240 wide and 270 high.
void boulder(Canvas c) {
  c.path(
       "M-96 0 Q-126 -4 -122 -50 L-108 -190 Q-96 -250 -40 -266 L30 -270 Q84 -256 100 -196 "
       "L118 -56 Q122 -4 92 0 Z")
      .gradient(stone.lighter(0.2), stone.darker(0.15))
      .stroke(stone.darker(0.7), 4);
  c.path("M-88 -176 Q-78 -228 -36 -242").stroke(stone.lighter(0.6), 9);
  c.path("M84 -30 L62 -56 L76 -88 M-92 -64 L-70 -44").stroke(stone.darker(0.35), 4);
  arrow(c.at(0, -130, 1.1), cream);
}

void thorns(Canvas c, const Points& way) {
  for (std::size_t i = 1; i < way.size(); ++i) {
    c.star(way[i].x, way[i].y, 19, 6, 4).solid(cream, 2);
  }
  c.curve(way).tube(bramble, 6);
}

void addPuzzle(Catalogue& add) {
  add.picture(s5("obj_4"), {374, 256}, [](Canvas c) { doorway(c.at(187, 230)); });
  add.picture(item(14), {290, 262}, [](Canvas c) { lockedDoor(c.at(187, 230)); });
  add.picture(s5("obj_6"), {262, 304}, [](Canvas c) { boulder(c.at(138, 290).scaled(1, 1.05)); });
  // Touch areas: the lantern's is so wide that its middle, where the hand points, is the lantern.
  add.picture(s5("obj_7"), {500, 92}, [](Canvas) {});
  add.picture(s5("obj_9"), {258, 124}, [](Canvas) {});
  // The key keeps to the right of its pictures, so that it lands where the boulder takes no taps.
  add.picture(s5("obj_8"), {290, 100}, [](Canvas c) { key(c.at(236, 50)); });
  add.picture(s5("obj_8_1"), {290, 162}, [](Canvas c) {
    c.glow(236, 81, 53, yellow.alpha(0.6));
    key(c.at(236, 81));
    sparkle(c.at(264, 56, 0.22));
  });
  add.picture("ui/item/s5_inven_item_8.png", {96, 96}, [](Canvas c) { key(c.centre(0.8, -35)); });

  // A dry bramble lies across Zibble's way to the door.
  add.picture(s5("obj_5"), {116, 170}, [](Canvas c) {
    thorns(c, {{24, 164}, {16, 112}, {50, 78}, {94, 100}, {84, 140}, {52, 126}});
    thorns(c, {{90, 164}, {100, 128}, {66, 104}, {34, 136}});
    colourTag(c.at(54, 28, 0.5), red);
  });
  add.picture(item(13), {104, 64}, [](Canvas c) {
    thorns(c, {{44, 58}, {18, 36}, {52, 18}, {86, 40}});
  });
}

// The orange giver stands on the right wall in a block of ice, which red melts.
void frozenGiver(Canvas c, double melted, double shiver) {
  const Canvas wall = c.at(c.w - 4, c.h / 2, 1, -90);
  giver(wall.at(shiver, -6), orange, melted > 0 ? Mood::Startled : Mood::Asleep, 8);
  const double height = lerp(196, 110, melted);
  wall.rect(-52, -height, 104, height, 16 + 22 * melted).fill(ice.alpha(0.35)).stroke(ice, 4);
  wall.line({{-38, 24 - height}, {-38, 70 - height}}).stroke(white.alpha(0.85), 6);
  if (melted <= 0) colourTag(c.at(30, 28, 0.5), red);
}

void addGivers(Catalogue& add) {
  add.picture(npc("g"), {76, 206}, [](Canvas c) {
    giver(c.foot(), green, Mood::Cheerful, 150);
    sparkle(c.at(58, 26, 0.26), tower.accent);
    sparkle(c.at(16, 44, 0.16), tower.accent);
  });
  constexpr Size block{216, 136};
  add.picture(npc("o_1"), block, [](Canvas c) { frozenGiver(c, 0, 0); });
  add.sheet(npc("o_1_1"), {46, 46}, {3, 1},
            [](Canvas c, Frame f) { sparkle(c.at(23, 23, f.index * 0.2)); });
  add.picture(npc("o_2"), block, [](Canvas c) { frozenGiver(c, 0.3, 0); });
  add.sheet(npc("o_3"), block, {2, 1},
            [](Canvas c, Frame f) { frozenGiver(c, 0.8, f.index ? 3 : -3); });
  // Thawed, it rights itself on a puff of steam.
  add.sheet(npc("o_4"), {108, 228}, {10, 5}, [](Canvas c, Frame f) {
    const double hop = 22 * arch(f.index % 5 / 4.0);
    cloud(c.at(54, 200, 0.95));
    giver(c.at(54, 194 - hop), orange, f.index < 3 ? Mood::Startled : Mood::Cheerful, 60 + 4 * hop);
  });
}

struct Snapper {
  Point head{0, -92};  // from its foot
  double gape = 0, stride = 0;
  bool full = false;
};

// The flower that runs off with the green giver. It stands on the origin, on two roots.
void snapper(Canvas c, const Snapper& pose) {
  for (const double side : {-1, 1}) {
    c.line({{0, -24}, {side * (9 + 16 * pose.stride), -5}}).tube(leafGreen.darker(), 5);
    leaf(c.at(0, -30, 0.3, 62 * side));
  }
  c.curve({{0, -24}, {pose.head.x * 0.25, pose.head.y * 0.7}, pose.head}).tube(leafGreen, 6);
  const Canvas head = c.at(pose.head, 1 + 0.5 * pose.gape);
  for (int i = 0; i < 9; ++i) head.turned(40 * i).circle(0, -24, 10).solid(pink, 2);
  head.circle(0, 0, 22).solid(pose.full ? green.lighter() : yellow, 2);
  for (const double x : {-8, 8}) head.circle(x, -8, 3).fill(ink);
  head.oval(0, 8, 5 + 8 * pose.gape, 2 + 9 * pose.gape).fill(ink);
}

void addSnapper(Catalogue& add) {
  constexpr Size reach{312, 326};
  constexpr double footX = 75, standing = 322, hop = 90;
  constexpr Point atGiver{132, -226};
  // Until it moves the game shows only the upper 236 of the first frame. Seen whole, that frame
  // makes the flower jump.
  add.sheet(npc("flo"), reach, {9, 3}, [=](Canvas c, Frame f) {
    const double t = ramp(f.index, 2, 7);
    snapper(c.at(footX, standing - hop * (1 - ramp(f.index, 0, 2))),
            {.head = {atGiver.x * t, lerp(-92, atGiver.y, t)}, .gape = t});
  });
  add.sheet(npc("flo_1"), reach, {8, 3}, [=](Canvas c, Frame f) {
    const double t = 1 - ramp(f.index, 3, 7), swallowed = ramp(f.index, -1, 3);
    snapper(c.at(footX, standing), {.head = {atGiver.x * t, lerp(-92, atGiver.y, t)},
                                    .gape = 1 - ramp(f.index, 2, 4),
                                    .full = swallowed >= 1});
    if (swallowed >= 1) return;
    giver(c.at(lerp(274, 210, swallowed), lerp(204, 116, swallowed), 1 - swallowed), green,
          Mood::Startled, 150);
  });
  add.sheet(npc("flo_2"), {74, 138}, {6, 6}, [](Canvas c, Frame f) {
    snapper(c.foot(), {.head = {0, -92 + 7 * wave(2 * f.phase())}, .full = true});
  });
  add.sheet(npc("flo_3"), {118, 148}, {8, 4}, [](Canvas c, Frame f) {
    const double stride = std::abs(wave(f.phase()));
    snapper(c.at(56, c.h - 10 * stride), {.head = {-16, -90}, .stride = stride, .full = true});
  });
}

// Heave the boulder up; the door behind it is locked; the lantern's key opens it.
void addHelp(Catalogue& add) {
  constexpr Size size{226, 218};
  constexpr Point sill{113, 184};
  constexpr double small = 0.62;
  add.sheet("help/s5_help_1.png", size, {3, 3}, [=](Canvas c, Frame f) {
    lockedDoor(c.at(sill, small));
    const Canvas heaved = c.at(sill.x - 16 * f.index, sill.y + 4 - 44 * f.index);
    boulder(heaved.at(0, 0, 0.58 - 0.15 * f.index));
    hand(heaved.at(22, -52, 0.5));
  });
  add.picture("help/s5_help_2.png", size, [=](Canvas c) {
    lockedDoor(c.at(sill, small));
    lantern(c.at(194, 146, 0.6));
    key(c.at(156, 92, 0.8).mirrored());
  });
  add.sheet("help/s5_help_3.png", size, {2, 2}, [=](Canvas c, Frame f) {
    doorway(c.at(sill, small));
    sparkle(c.at(113, 124, 0.5 + 0.25 * f.index), tower.accent);
  });
}

}  // namespace

void addStage5(Catalogue& add) {
  addBackdrops(add);
  addScenery(add);
  addToys(add);
  addPuzzle(add);
  addGivers(add);
  addSnapper(add);
  addHelp(add);
}

}  // namespace standin
