// The shaft: a meadow on top, and under it a tall burrow where Vin hangs in the roots.
#include <algorithm>
#include <cmath>

#include "standin/catalogue.h"
#include "standin/catalogue/half_size.h"
#include "standin/catalogue/tower.h"
#include "standin/characters.h"
#include "standin/motifs.h"

namespace standin {
namespace {

constexpr double shaftWidth = 1024, upperHeight = 512;
// Measured down from the top of the shaft.
constexpr double turfEdge = 336, floorLine = 1266;
constexpr Color rootColor = rgb(0xa9805e), pit = rgb(0x24182a), moleFur = rgb(0x7f7496);

std::string s6(const std::string& name) { return "bg/s6/s6_" + name + ".png"; }
std::string npc(const std::string& name) { return "npc/s6_char_" + name + ".png"; }

// Hangs from the origin, 100 long.
void hangingRoot(Canvas c, Color color) {
  c.path("M-9 0 C-12 30 6 44 -3 70 Q-6 86 2 100 Q0 84 5 70 C16 42 4 28 9 0 Z").fill(color);
  c.path("M2 36 Q16 42 17 58 M0 56 Q-12 62 -12 76").stroke(color, 2);
}

void meadow(Canvas c) {
  c.path("M0 176 Q250 160 400 140 Q510 126 620 142 Q800 168 1024 170 L1024 400 L0 400 Z")
      .gradient(field.ground.lighter(0.25), field.ground.darker(0.1));
  tree(c.at(330, 190, 0.8), field.plant);
  tree(c.at(716, 186, 0.62), field.plant.lighter(0.12));
  bush(c.at(772, 196, 0.6), field.plant);
  bush(c.at(48, 204, 0.8), field.plant);
  // The way from the stone gate, in which the portal swirls.
  c.path("M468 186 Q474 240 420 290 Q510 312 604 290 Q540 240 536 186 Z").fill(rgb(0xe6d29c));
  doorway(c.at(502, 194, 0.8));
  Dice dice(6);
  for (int i = 0; i < 16; ++i) {
    const double x = 20 + 65 * i + dice(-14, 14), y = dice(215, 320);
    if (x < 400 || x > 620) grass(c.at(x, y, 0.5), field.plant);
  }
}

void backWall(Canvas c) {
  c.rect(0, turfEdge, shaftWidth, floorLine - turfEdge + 20).gradient(shaft.sky, shaft.horizon);
  for (int i = 0; i < 5; ++i) {
    const double y = 520 + 160 * i, bend = i % 2 ? 40 : -40;
    c.curve({{0, y}, {300, y + bend}, {700, y - bend}, {shaftWidth, y}})
        .stroke(shaft.soil.alpha(0.14), 56);
  }
  speckle(c.at(0, 400), shaftWidth, 850, 70, 13, shaft.soil.alpha(0.3));
  c.glow(540, 760, 420, shaft.accent.alpha(0.16));
  // Vin hangs from these.
  constexpr double vinsMiddle = 533;
  for (const double offset : {-76, 84, -41, 44, 0}) {
    const double length = 3.6 - std::abs(offset) / 90;
    hangingRoot(c.at(vinsMiddle + offset, 380).scaled(offset < 0 ? -2.4 : 2.4, length),
                rootColor.darker(0.5 - length / 9));
  }
  for (const double x : {250, 330, 410, 750}) {
    hangingRoot(c.at(x, 400, 1.3 + 0.4 * wave(x / 230)), rootColor.darker(0.3));
  }
}

void burrowFloor(Canvas c) {
  c.path("M0 1260 Q250 1250 520 1264 Q780 1270 1024 1256 L1024 1540 L0 1540 Z")
      .gradient(shaft.soil, shaft.ground);
  speckle(c.at(0, floorLine + 40), shaftWidth, 230, 46, 9, shaft.soil.darker(0.1).alpha(0.5));
}

void sideWallsAndRoof(Canvas c) {
  for (const Canvas& side : {c, c.at(shaftWidth, 0).mirrored()}) {
    side.path(
            "M0 380 L190 380 Q84 440 78 560 Q100 640 66 740 Q50 830 80 920 Q96 1020 58 1110 "
            "Q44 1220 96 1290 Q50 1320 0 1322 Z")
        .gradient(shaft.soil, shaft.soil.darker(0.25));
    speckle(side.at(0, 440), 46, 840, 22, 11, shaft.ground.alpha(0.45));
  }
  c.path("M0 330 L1024 330 L1024 420 Q860 396 720 416 Q560 440 400 414 Q200 396 0 420 Z")
      .fill(shaft.soil);
  speckle(c.at(0, 362), shaftWidth, 36, 31, 9, shaft.ground.alpha(0.6));
  for (int i = 0; i <= 22; ++i)
    c.oval(48 * i, turfEdge - 6, 30, 17).fill(field.ground.darker(0.08));
}

// The whole height at once; the two room pictures are its upper and its lower part.
void wholeShaft(Canvas c) {
  c.rect(0, 0, shaftWidth, turfEdge).clip([&] { meadow(c); });
  backWall(c);
  burrowFloor(c);
  sideWallsAndRoof(c);
}

void addBackdrops(Catalogue& add) {
  add.picture(s6("bg_1"), {1024, 1024}, [](Canvas c) { wholeShaft(c.at(0, -upperHeight)); });
  add.picture(s6("bg_1_1"), {1024, 512}, wholeShaft);
  // The game doubles the far layers on every device, so the half set halves them as usual.
  add.picture(s6("bg_back_1"), {552, 146}, [](Canvas c) {
    c.all().gradient(field.sky, field.horizon);
    for (const Point p : Points{{84, 42}, {352, 30}, {480, 50}}) cloud(c.at(p, 0.6));
  });
  add.picture(s6("bg_back_2"), {552, 80}, [](Canvas c) { hills(c, 18, 14, 3, field.far); });

  constexpr Color shade = shaft.horizon.darker(0.25);
  add.picture(s6("bg_front_1"), {190, 150}, [=](Canvas c) {
    grass(c.at(56, 130, 3), shade);
    bush(c.at(70, 152).scaled(2.2, 1), shade);
  });
  add.picture(s6("bg_front_1_1"), {144, 300},
              [=](Canvas c) { grass(c.at(130, 60, 1.3, -90), shade); });
  add.picture(s6("bg_front_1_2"), {480, 110}, [=](Canvas c) {
    grass(c.at(400, 90, 2.1), shade);
    grass(c.at(190, 104, 1.3), shade);
    bush(c.at(380, 112).scaled(2.4, 0.9), shade);
    bush(c.at(180, 112).scaled(1.6, 0.4), shade);
  });
}

// Glowing toadstools and sprigs on the walls, which the game wobbles.
void addWallLife(Catalogue& add) {
  const auto glowingCaps = [](Canvas c) {
    c.glow(c.w / 2, c.h / 2, c.w / 2, shaft.accent.alpha(0.4));
    c.group(0.75, [&] {
      mushroom(c.at(30, 58, 0.34, -15), shaft.accent);
      mushroom(c.at(46, 58, 0.24, 25), shaft.accent);
    });
  };
  const auto sprig = [](Canvas c) { grass(c.at(30, 50, 1.1), shaft.plant.darker(0.3)); };
  halfSizePicture(add, s6("bg_item_3"), {76, 76}, glowingCaps);
  halfSizePicture(add, s6("bg_item_4"), {60, 60}, sprig);
  halfSizePicture(add, s6("bg_item_5"), {76, 76}, glowingCaps);
  halfSizePicture(add, s6("bg_item_6"), {60, 60},
                  [](Canvas c) { sparkle(c.centre(0.5), green.lighter(0.6)); });
}

// About its middle, 96 long, creeping left.
void caterpillar(Canvas c, double phase = 0) {
  for (int i = 5; i > 0; --i) {
    c.circle(-36 + 15 * i, 2.5 + 1.5 * wave(phase + i / 3.0), 8.5)
        .solid(i % 2 ? yellow : rgb(0xb4f05a), 2);
  }
  c.circle(-36, 0, 12).solid(orange, 2);
  for (const double x : {-41, -33}) c.circle(x, -2, 2).fill(ink);
  c.arc(-37, 2, 4, 120, 240).stroke(ink, 1.5);
}

// It stands on the origin, 130 long and 84 high, and faces left.
void mole(Canvas c, double paddle = 0) {
  c.path("M50 -22 Q64 -24 64 -38").tube(pink, 4);
  c.oval(28 + 6 * paddle, -7, 14, 6).solid(pink);
  c.path("M-56 -40 Q-36 -82 6 -82 C66 -82 70 -10 30 -10 L-14 -10 Q-40 -16 -56 -40 Z")
      .solid(moleFur);
  c.circle(-56, -42, 9).solid(pink);
  c.circle(-26, -54, 10).solid(white, 2.5);
  c.circle(-28, -54, 4).fill(ink);
  c.arc(-36, -38, 9, 110, 200).stroke(ink, 2.5);
  c.at(-10, -22, 1, 25 * paddle)
      .path("M8 -4 Q-6 -12 -26 4 L-16 6 L-20 14 L-9 12 L-8 19 Q14 12 8 -4 Z")
      .solid(pink, 2.5);
}

void flyingClods(Canvas c, double reach, int turn) {
  for (int i = -3; i <= 3; ++i) {
    const Point p = polar(reach * (0.7 + 0.1 * ((i + turn + 3) % 4)), 22 * i + 5 * (turn % 2));
    c.circle(p.x, p.y, 6).solid(shaft.ground, 2);
  }
}

// About its middle: loose earth that is marked for digging, and opens into a hole.
void digSpot(Canvas c, double open) {
  c.oval(0, 0, 88, 23).solid(shaft.ground);
  if (open > 0) {
    c.oval(0, 0, 72 * open, 16 * open).fill(pit);
    return;
  }
  c.path("M-44 -9 L-4 9 M-44 9 L-4 -9").stroke(shaft.soil.darker(0.4), 6);
  c.line({{50, 4}, {50, -10}}).tube(wood, 4);
  c.rect(22, -39, 56, 36, 7).solid(cream);
  mole(c.at(50, -6, 0.35));
}

void addMole(Catalogue& add) {
  add.sheet(s6("obj_3"), {100, 28}, {3, 3},
            [](Canvas c, Frame f) { caterpillar(c.centre(), f.phase()); });
  // The molehill hides the mole, and its sign says what would bring him out.
  add.picture(s6("bg_item_2"), {146, 176}, [](Canvas c) {
    c.line({{70, 70}, {66, 30}}).tube(wood, 6);
    c.at(66, 28, 1, -5).rect(-54, -21, 108, 42, 9).solid(cream);
    caterpillar(c.at(66, 28, 0.92, -5));
    c.path("M3 172 C4 96 30 62 76 62 C130 62 150 110 160 172 Z").solid(shaft.ground);
    speckle(c.at(44, 78), 76, 30, 7, 6, shaft.soil);
    c.path("M24 171 C20 104 96 104 92 171 Z").fill(pit);
  });
  add.picture(s6("obj_4"), {154, 108}, [](Canvas c) { mole(c.foot().at(0, -5)); });
  add.sheet(s6("obj_4_4"), {158, 98}, {9, 5},
            [](Canvas c, Frame f) { mole(c.foot(), wave(3 * f.phase())); });

  add.picture(s6("obj_10"), {190, 64}, [](Canvas c) { digSpot(c.at(95, 40), 0); });
  // The last frame is also the open hole of the shaft's last step.
  add.sheet(s6("obj_4_1"), {224, 140}, {8, 4}, [](Canvas c, Frame f) {
    const Canvas spot = c.at(95, 108);
    digSpot(spot, lerp(0.5, 1, f.t()));
    if (f.index == f.count - 1) return;
    c.rect(0, 0, c.w, 116).clip([&] {
      mole(spot.at(0, lerp(-44, 56, f.t()), 0.9, -75).at(0, 44), f.index % 2 ? 1 : -1);
    });
    flyingClods(spot, 86, f.index);
  });
  add.sheet(s6("obj_4_2"), {262, 160}, {7, 4}, [](Canvas c, Frame f) {
    const Canvas breach = c.at(c.w / 2, 84);
    breach.star(0, 0, 24 + 50 * f.t(), 16 + 42 * f.t(), 9).fill(pit);
    mole(breach.at(0, 44 * f.t(), 0.2 + 0.7 * f.t()), f.index % 2 ? 1 : -1);
    flyingClods(breach.at(0, 30).scaled(1.2, 1), 50 + 50 * f.t(), f.index);
  });
  add.sheet(s6("obj_4_3"), {124, 132}, {2, 2},
            [](Canvas c, Frame f) { mole(c.centre(0.9, -50).at(0, 44), f.index ? 1 : -1); });
  halfSizePicture(add, s6("bg_item_11"), {180, 140}, [](Canvas c) {
    c.path("M4 137 C-2 -38 182 -38 176 137 Z").solid(shaft.soil);
    c.path("M20 138 C16 -16 164 -16 160 138 Z").gradient(pit, pit.lighter(0.06));
    rock(c.at(20, 139, 0.36), shaft.ground);
    rock(c.at(162, 139, 0.3), shaft.ground);
  });

  add.picture("ui/item/s6_inven_item_3.png", {96, 96},
              [](Canvas c) { caterpillar(c.centre(0.9, 20)); });
  add.picture("ui/item/s6_inven_item_4.png", {96, 96}, [](Canvas c) { mole(c.at(48, 76, 0.62)); });
}

// A beanstalk that grows up from the origin; it will be `height` high when `grown` is 1.
void beanstalk(Canvas c, double height, double grown) {
  const double top = height * grown;
  const auto point = [](double up) { return Point{11 * wave(up / 150), -up}; };
  Points stem;
  for (int i = 0; i <= 40; ++i) stem.push_back(point(top * i / 40));
  for (int i = 0; 30 + 42 * i < top; ++i) {
    const double up = 30 + 42 * i;
    leaf(c.at(point(up), 0.66 * ramp(top, up - 30, up + 30), i % 2 ? 68 : -68), green);
  }
  c.line(stem).tube(leafGreen, 11);
  blossom(c.at(point(top), 0.5 * ramp(grown, 0.5, 1)), white);
}

// A bean in a pot on a ledge; its shoot ends at the top of the picture, where the stalk begins.
Painter plantingSpot(double x) {
  return [x](Canvas c) {
    const Canvas ledge = c.at(x, c.h - 22);
    c.glow(x, c.h / 2, std::min(c.h / 2, 66.0), green.alpha(0.45));
    ledge.path("M-64 0 L64 0 Q56 19 30 19 L-30 19 Q-56 19 -64 0 Z").solid(stone.darker(0.15));
    c.curve({{x, c.h - 50}, {x - 5, c.h * 0.3}, {x, 8}}).tube(leafGreen.lighter(0.35), 7);
    leaf(c.at(x - 2, 18, 0.34, -105), leafGreen.lighter(0.35));
    leaf(c.at(x, 12, 0.3, 105), leafGreen.lighter(0.35));
    ledge.path("M-34 -46 L34 -46 L26 0 L-26 0 Z").solid(rgb(0xe08a62));
    ledge.rect(-39, -56, 78, 14, 5).solid(rgb(0xeea078));
    ledge.circle(0, -21, 18).fill(cream);
    marble(ledge.at(0, -21, 0.3), green);
  };
}

void addPlants(Catalogue& add) {
  // The shoots stand under the stalks, which the game mirrors on the left wall.
  halfSizePicture(add, s6("obj_5"), {136, 168}, plantingSpot(68));
  halfSizePicture(add, s6("obj_6"), {168, 156}, plantingSpot(96));
  halfSizePicture(add, s6("obj_7"), {160, 112}, plantingSpot(89));
  halfSizePicture(add, s6("obj_8"), {140, 132}, plantingSpot(69));
  halfSizeSheet(add, s6("bg_item_8"), {182, 214}, {6, 3}, [](Canvas c, Frame f) {
    beanstalk(c.at(76, c.h - 4), 184, (f.index + 1.0) / f.count);
  });
  int third = 0;
  for (const char* name : {"bg_item_9", "bg_item_9_1", "bg_item_9_2"}) {
    halfSizeSheet(add, s6(name), {228, 524}, {4, 4}, [third](Canvas c, Frame f) {
      beanstalk(c.at(114, c.h - 4), 492, (4 * third + f.index + 1) / 12.0);
    });
    ++third;
  }
}

// The sun stone peeps out of a heap, which is dug away in two goes and leaves a hollow.
void addBuriedThing(Catalogue& add) {
  halfSizeSheet(add, s6("bg_item_10"), {276, 210}, {3, 3}, [](Canvas c, Frame f) {
    const Canvas heap = c.at(c.w / 2, 176);
    if (f.index == 2) {
      heap.oval(0, -16, 96, 28).solid(shaft.ground.lighter(0.15));
      heap.oval(0, -16, 72, 18).fill(shaft.soil.darker(0.3));
      return;
    }
    const Canvas earth = heap.scaled(1, f.index == 0 ? 1 : 0.66);
    earth.path("M-108 -8 Q-84 -30 -62 -62 Q0 -104 62 -62 Q84 -30 108 -8 Q0 44 -108 -8 Z")
        .solid(shaft.ground.lighter(0.15));
    speckle(earth.at(-56, -56), 112, 56, 9, 7, shaft.soil);
    sparkle(heap.at(50, -112, 0.3), cream);
    sparkle(heap.at(-56, -96, 0.2), cream);
  });
  halfSizePicture(add, s6("obj_9"), {120, 144}, [](Canvas c) { sunStone(c.at(60, 62, 1.15)); });
  add.picture("ui/item/s6_inven_item_7.png", {96, 96}, [](Canvas c) { sunStone(c.centre(0.8)); });
}

// The green giver floats under a dandelion clock, and falls when its seeds blow away.
void driftingGiver(Canvas c, double blown) {
  const Canvas clock = c.at(c.w / 2 + 26, 44);
  c.glow(c.w / 2, 164, 70, green.lighter().alpha(0.5));
  clock.path("M0 0 Q16 60 12 126").tube(leafGreen.lighter(), 2);
  for (int i = 0; i < 14; ++i) {
    const Canvas seed = clock.turned(360.0 * i / 14).at(0, -10 * blown).faded(1 - blown);
    seed.line({{0, 0}, {0, -26}}).stroke(cream, 2);
    seed.circle(0, -27, 6.5).fill(white);
  }
  clock.circle(0, 0, 7).solid(cream, 2);
  giver(c.foot().at(0, -2), green, blown > 0 ? Mood::Startled : Mood::Cheerful, 125);
}

// Vin asleep in a pod of his own leaves, which falls open as `open` goes to 1. The leaves on his
// head lean by `sway` degrees.
void vinsPod(Canvas c, double open, double rock, double sway = 0) {
  const Canvas pod = c.at(0, -140, 1, rock).at(0, 140);
  const Mood mood = open < 0.35 ? Mood::Asleep : open < 0.9 ? Mood::Startled : Mood::Cheerful;
  vin(pod.at(0, lerp(4, 30, open), lerp(0.68, 1, open)), mood, sway);
  pod.group(1 - ramp(open, 0.7, 1), [&] {
    for (const double side : {-1, 1}) {
      const Canvas half = pod.scaled(side, 1);
      leaf(half.at(20, 136, 1.55, 27 + 50 * open).scaled(0.8, 1), leafGreen.darker(0.2));
      leaf(half.at(-14, 142, 1.2, 32 + 70 * open));
    }
  });
}

// The game shifts the frames of Vin's release and of his fall by 16 to the right and 10 down.
Canvas unshifted(Canvas c) { return c.centre().at(-16, -10); }

void addVin(Catalogue& add) {
  halfSizeSheet(add, npc("vin"), {248, 298}, {4, 4},
                [](Canvas c, Frame f) { vinsPod(c.centre(), 0, 2 * wave(f.phase())); });
  constexpr int releaseSheets = 7, rockingFrames = 10, lastFrame = 25;
  for (int i = 0; i < releaseSheets; ++i) {
    const std::string name = i == 0 ? "vin_out" : "vin_out_" + std::to_string(i);
    const Grid grid{i == releaseSheets - 1 ? 2 : 4, 2};
    halfSizeSheet(add, npc(name), {420, 432}, grid, [i](Canvas c, Frame f) {
      const int n = 4 * i + f.index;
      const double open = ramp(n, rockingFrames, lastFrame - 3);
      if (n < lastFrame - 1) {
        vinsPod(unshifted(c), open, n < rockingFrames ? 6 * wave(n / 4.0) : 0);
      } else {
        // Free at last, he swings for joy and back, his leaves trailing behind.
        const bool back = n == lastFrame;
        vinsPod(unshifted(c), open, back ? 0 : 6, back ? 8 : -14);
      }
    });
  }
  halfSizePicture(add, npc("vin_fall"), {420, 416},
                  [](Canvas c) { vin(c.centre().at(0, 20), Mood::Dazed); });
  halfSizeSheet(add, npc("vin_fall_1"), {482, 460}, {4, 2}, [](Canvas c, Frame f) {
    vin(unshifted(c).at(0, 20, 1, f.index % 2 ? -10 : 8), Mood::Startled, f.index % 2 ? 9 : -9);
  });
  halfSizePicture(add, npc("vin_fall_2"), {448, 446},
                  [](Canvas c) { vin(c.centre().at(16, 30, 1, -35), Mood::Startled, 20); });
  // He lands squarely before the tunnel's mouth.
  halfSizePicture(add, npc("vin_fall_3"), {582, 388}, [](Canvas c) {
    c.oval(300, 350, 150, 20).fill(pit.alpha(0.3));
    vin(c.at(316, 240, 1.1, -62), Mood::Dazed, 8);
  });
}

void addGreenGiver(Catalogue& add) {
  halfSizePicture(add, npc("g"), {140, 254}, [](Canvas c) { driftingGiver(c, 0); });
  halfSizeSheet(add, npc("g_1"), {140, 254}, {6, 6},
                [](Canvas c, Frame f) { driftingGiver(c, (f.index + 1.0) / f.count); });
}

}  // namespace

void addStage6(Catalogue& add) {
  addBackdrops(add);
  addWallLife(add);
  addMole(add);
  addPlants(add);
  addBuriedThing(add);
  addVin(add);
  addGreenGiver(add);
}

}  // namespace standin
