// Stage 4: an icy cave. The red giver is stuck behind two stones. A clam lies under a frozen pond;
// in the meltwater of an icicle it yields the pearl that the stone door lacks. Whatever red can
// melt bears a flame.
#include "standin/catalogue.h"
#include "standin/characters.h"
#include "standin/critters.h"
#include "standin/motifs.h"
#include "standin/room_space.h"
#include "standin/zibble.h"

namespace standin {
namespace {

// Draws the pictures of one stage in code and registers each with the catalogue under the file
// name it is to have. Small motifs paint around their own origin; cavern puts the fixed scenery
// together in room coordinates, where y is 0 at the bottom edge and negative above it. Pieces that
// change during play, such as the ice and the filling pool, are separate pictures that reach the
// same coordinates through roomBehind, so their positions must agree with cavern's. The scattered
// details come from Dice objects created inside the drawing functions. addStage4 runs the helpers
// that do the registering.
constexpr Color ice = rgb(0xbfeeff), shellColor = rgb(0xff9fb8), sandstone = rgb(0xd2ac8a);
constexpr Color darkness = cave.sky.darker(0.55);
// These tie two cells to the room. The pond's middle, x 445, is 445 - 254 = 191 into its cell,
// half of the width 382; the pool's, x 1196, is 94 into a cell 188 wide. Whoever moves the pond or
// the pool must move its corner too.
constexpr Point pondCorner{254, 224}, poolCorner{1102, 214};
constexpr Size pondSize{382, 344};

std::string file(const std::string& name) { return "bg/s4/s4_" + name + ".png"; }
// For example, itemFile(9) gives "bg/s4/s4_bg_item_9.png".
std::string itemFile(int number) { return file("bg_item_" + std::to_string(number)); }

void flame(Canvas c) {
  c.path(
       "M4 -50 C8 -22 36 -12 34 16 C32 54 -34 54 -34 14 Q-34 -8 -20 -22 Q-18 -8 -10 -6 "
       "Q-14 -32 4 -50 Z")
      .solid(red, 4);
  c.path("M0 4 C26 30 8 38 0 38 C-8 38 -22 28 0 4 Z").fill(yellow);
}

// Returns the bare outline so that each caller picks the finish: solid for the clam itself, a
// faint stroke for the mark in the dry pool, fill and stroke for the shell under water.
Shape clamShell(Canvas c) {
  return c.path(
      "M-14 26 L-44 -2 Q-52 -22 -32 -26 Q-28 -42 -11 -37 Q0 -48 11 -37 Q28 -42 32 -26 "
      "Q52 -22 44 -2 L14 26 L22 38 L-22 38 Z");
}

void clam(Canvas c) {
  clamShell(c).solid(shellColor);
  c.path("M-8 24 L-30 -20 M-3 22 L-10 -30 M3 22 L10 -30 M8 24 L30 -20")
      .stroke(shellColor.darker(0.25));
}

void pearl(Canvas c) { marble(c, rgb(0xfff4f8)); }

void spike(Canvas c, Color color) {  // hangs from the origin, 100 long
  c.path("M-24 0 Q-12 44 -4 94 Q0 104 4 94 Q12 44 24 0 Z").fill(color);
}

void tunnelMouth(Canvas c) {  // stands
  c.path("M-84 0 C-100 -270 100 -270 84 0 Q0 14 -84 0 Z")
      .gradient(darkness, darkness.mix(cave.soil, 0.4))
      .stroke(cave.soil.lighter(0.12), 12);
}

void backWall(Canvas c) {
  c.rect(-2, -770, 1540, 772).gradient(cave.sky, cave.horizon.lighter(0.12));
  // The generator starts afresh on each call. addCavern paints the room once for every tile, and
  // the tiles match at their seams only if each pass draws the same numbers.
  Dice dice(4);
  for (int i = 0; i < 70; ++i) {
    // The order of the draws matters: one more or one fewer here would change the later blocks and
    // also the spikes below, which use the same dice.
    const double x = dice(0, 1536), height = dice(280, 740), width = dice(30, 90);
    c.rect(x, -height, width, width * 0.4, 20).fill(cave.horizon.lighter(0.1).alpha(0.22));
  }
  for (int x = 20; x < 1536; x += 74) spike(c.at(x, -770, dice(0.8, 2.1)), cave.sky.darker(0.2));
  for (const double x : {290, 660, 968, 1060, 1320}) {
    // Turned by 180, the spike stands up instead of hanging, 190 to 290 tall. Its foot at -250
    // lies below the floor's edge at these places, so caveFloor, painted afterwards, hides it.
    spike(c.at(x, -250, dice(1.9, 2.9), 180), cave.soil);
  }
  // The stumps from which the loose stalactite and the icicle hang, and a ledge for crystals.
  c.path("M310 -770 Q344 -740 342 -716 L432 -716 Q432 -740 468 -770 Z").fill(cave.soil);
  c.path("M1120 -770 Q1160 -740 1156 -710 L1250 -710 Q1246 -740 1290 -770 Z").fill(cave.soil);
  c.path("M1024 -518 L1140 -518 Q1120 -480 1076 -476 Q1040 -486 1024 -518 Z").fill(cave.soil);
  spike(c.at(833, -770).scaled(2.4, 0.8), cave.soil);
}

// It rises to the tunnel at either end, under the way that Zibble walks.
void caveFloor(Canvas c) {
  // The edge dips from -372 at x 440 to -226 at x 810, which leaves wall free for the doorway that
  // cavern paints around x 811.
  c.path(
       "M-2 2 L-2 -404 L210 -400 Q260 -374 440 -372 Q620 -372 670 -290 Q700 -226 810 -226 "
       "Q930 -226 980 -290 Q1040 -356 1200 -358 Q1290 -366 1330 -420 L1538 -426 L1538 2 Z")
      .gradient(cave.ground.darker(0.15), cave.ground.lighter(0.18));
  const Color trail = cave.ground.lighter(0.4).alpha(0.35);
  // The path runs from one tunnel to the other: its ends, x 1420 and x 116, are where cavern
  // stands the two mouths.
  c.curve({{1420, -390},
           {1410, -320},
           {1340, -226},
           {900, -96},
           {560, -146},
           {224, -220},
           {116, -370}})
      .stroke(trail, 56);
  speckle(c.at(0, -220), 1536, 220, 80, 8, cave.soil.alpha(0.4));
}

// pondIce repeats this place by hand, with its middle at 445, -290 and radii 2 larger, so that the
// sheet covers the water. Change both together.
Shape pond(Canvas c) { return c.oval(445, -288, 180, 58); }

// Later shapes cover earlier ones, so the order counts: the floor hides the feet of the standing
// spikes, and the tunnels, pond, doorway and pool then go on top of the floor.
void cavern(Canvas c) {
  backWall(c);
  caveFloor(c);
  tunnelMouth(c.at(116, -392));
  tunnelMouth(c.at(1420, -416, 0.9));
  c.path("M1376 -770 L1464 -770 L1520 -334 Q1420 -296 1320 -334 Z")
      .gradient(cream.alpha(0.3), cream.alpha(0.06));
  pond(c).gradient(water.darker(0.5), water.darker(0.2)).stroke(cave.soil, 8);
  // The way out, behind the stone door.
  c.glow(811, -310, 190, gold.alpha(0.4));
  // The opening is 892 - 730 = 162 wide; the door drawn in addObstacles is 164, just enough to
  // close it.
  c.path("M730 -194 L730 -330 C730 -438 892 -438 892 -330 L892 -194 Z")
      .gradient(cream, gold)
      .stroke(cave.soil, 22);
  // The dry pool under the icicle.
  c.oval(1196, -268, 92, 48).gradient(cave.soil.darker(), cave.soil).stroke(stone, 8);
  // The mark sits where the last frames of the filling pool show the shell, at 1196, -266, so the
  // water seems to rise over it.
  clamShell(c.at(1196, -266).scaled(0.8, 0.6)).stroke(shellColor.alpha(0.4), 4);
}

void fringe(Canvas c) {
  // The width serves as the seed, so the strips of 514, 516 and 522 each get their own row of
  // spikes. Changing a width therefore changes the pattern too.
  Dice dice(static_cast<std::uint32_t>(c.w));
  c.rect(-2, -2, c.w + 4, 14).fill(darkness);
  for (int x = 26; x < c.w - 22; x += 42) spike(c.at(x, 8).scaled(1, dice(0.2, 0.55)), darkness);
}

// Tiles overlap their neighbours a little, so that no scroll offset opens a gap.
void addCavern(Catalogue& add) {
  // The shared margin is 2: the upper tiles are 258 high while the lower ones start at 256, and
  // the left ones are 1026 wide while the right ones start at 1024.
  add.picture(file("bg_1"), {1026, 258}, partOf(cavern, {0, 0}));
  add.picture(file("bg_1_1"), {1026, 512}, partOf(cavern, {0, 256}));
  add.picture(file("bg_1_2"), {512, 512}, partOf(cavern, {1024, 256}));
  add.picture(file("bg_1_3"), {512, 258}, partOf(cavern, {1024, 0}));
  add.picture(file("bg_front_1_1"), {514, 216}, fringe);
  add.picture(file("bg_front_1_3"), {516, 216}, fringe);
  add.picture(file("bg_front_1_4"), {522, 216}, fringe);
  for (const char* name : {"bg_front_1", "bg_front_1_6"}) {
    add.picture(file(name), {400, 52}, [](Canvas c) {
      Dice dice(6);
      for (int x = 30; x < c.w - 56; x += 48) {
        bush(c.at(x + 14, c.h, dice(0.45, 0.8)), cave.soil);
      }
    });
  }
  for (const char* name : {"bg_front_1_2", "bg_front_1_5"}) {  // motes in the air
    add.picture(file(name), {16, 16}, [](Canvas c) { c.glow(8, 8, 7, cave.accent.alpha(0.5)); });
  }
  add.picture(itemFile(11), {2, 2}, [](Canvas) {});  // the game loads it but never shows it
}

// The count starts at the frame's index, so neighbours differ in size and swap on the next frame.
// Three places get 0.14, 0.26, 0.14 in frame 0 and 0.26, 0.14, 0.26 in frame 1.
void glints(Canvas c, Frame f, const Points& places) {
  for (int i = f.index; const Point p : places) sparkle(c.at(p, i++ % 2 ? 0.26 : 0.14));
}

void bat(Canvas c, Frame f) {
  const Canvas body = c.at(57, 46);
  for (const Canvas& side : {body, body.mirrored()}) {
    // The turn is applied inside each side's own canvas, so the mirrored wing beats in step with
    // the other instead of tilting the same way.
    side.at(10, 0, 1, 12 * wave(f.phase()))
        .path("M0 -12 Q24 -22 42 6 Q30 0 26 14 Q16 4 0 16 Z")
        .fill(violet.darker(0.45));
    side.path("M4 18 L16 34 L17 12 Z").fill(violet.darker(0.2));
    side.line({{5, -18}, {5, -40}}).stroke(violet.darker(0.45));
  }
  body.oval(0, 0, 19, 23).fill(violet.darker(0.2));
  // The bat hangs head down: its feet reach up to -40 and its ears point down to 34, so the face
  // must be turned by 180 as well.
  littleFace(body.at(0, 8, 0.45, 180), Spirits::Asleep);
}

void addLife(Catalogue& add) {
  add.sheet(itemFile(1), {88, 172}, {.frames = 6, .columns = 6}, [](Canvas c, Frame f) {
    const Canvas firefly = c.at(44 + 14 * wave(f.phase()), lerp(130, 50, f.t()));
    // The index is shifted by one and divided by 7, so the six frames take arch from 1/7 to 6/7
    // and none falls on either end of the curve.
    firefly.glow(0, 0, 18, cave.accent.alpha(arch((f.index + 1) / 7.0)));
  });
  add.sheet(itemFile(2), {162, 272}, {.frames = 2, .columns = 2}, [](Canvas c, Frame f) {
    glints(c, f, {{70, 70}, {140, 110}, {60, 220}});
  });
  add.sheet(itemFile(3), {126, 258}, {.frames = 2, .columns = 2}, [](Canvas c, Frame f) {
    glints(c, f, {{46, 50}, {104, 44}});
  });
  add.sheet(itemFile(4), {180, 110}, {.frames = 5, .columns = 5}, [](Canvas c, Frame f) {
    glints(c, f, {{lerp(24, 156, f.t()), 36}});
  });
  add.sheet(itemFile(5), {114, 170}, {.frames = 3, .columns = 3}, bat);
  // Takes the motif as a plain function pointer, so crystal and mushroom can share one recipe. The
  // inner lambda copies the motif and the scale and does not refer back to this call's parameters.
  const auto addGlowing = [&](int number, Size cell, void (*thing)(Canvas, Color), double scale) {
    add.sheet(itemFile(number), cell, {.frames = 3, .columns = 3}, [=](Canvas c, Frame f) {
      // The radius is half the cell's width and the middle lies that far above the bottom, so the
      // light touches both sides and the foot. A cell of 156 by 186 has it at 78, 108.
      c.glow(c.w / 2, c.h - c.w / 2, c.w / 2, cave.accent.alpha(0.3 + 0.06 * f.index));
      thing(c.at(c.w / 2, c.h - 16, scale), cave.plant);
    });
  };
  addGlowing(6, {156, 186}, crystal, 0.85);
  addGlowing(7, {130, 160}, crystal, 0.4);
  addGlowing(8, {86, 116}, mushroom, 0.45);
}

// Whole when `broken` is 0; after that its shards fly apart and fade.
void pondIce(Canvas c, double broken) {
  const Canvas middle = roomBehind(c, pondCorner).at(445, -290);
  // The exact comparison works because the whole sheet is asked for with a literal 0, while the
  // broken ones pass 1/3 or more.
  if (broken == 0) {
    middle.oval(0, 0, 182, 60).fill(ice.alpha(0.66)).stroke(white, 4);
    middle.path("M40 -30 L10 24 M70 -26 L52 6 M116 -10 L100 18").stroke(white.alpha(0.8), 5);
    middle.at(-58, -22)
        .path("M-34 -14 L0 0 L30 -16 M0 0 L-8 14 M0 0 L22 8")
        .stroke(ice.darker(0.45), 2);
    return;
  }
  // Seeded anew for every picture, so each shard keeps its rise and turn through all three steps
  // and they read as one movement.
  Dice dice(7);
  for (int i = 0; i < 14; ++i) {
    const double x = -143 + 22 * i, rise = dice(10, 190), turn = dice(-200, 200);
    // Only the rise, size, turn and fading depend on broken; x stays put, so the shards do not
    // spread sideways. Odd ones start 40 higher, which makes two rows. At broken 1 a shard has
    // scale 0.5 and is faded to 0.5, not gone.
    middle.at(x, 20 - rise * broken - i % 2 * 40, 1.1 - 0.6 * broken, turn * broken)
        .faded(1.3 - 0.8 * broken)
        .path("M-30 12 L-8 -20 L32 -6 L12 18 Z")
        .solid(ice, 2);
  }
}

void addPond(Catalogue& add) {
  add.picture(file("obj_6"), {110, 200}, [](Canvas c) {  // the loose stalactite
    c.path(
         "M12 12 L30 5 L46 16 L70 5 L98 12 Q108 40 88 58 Q92 92 74 110 Q76 140 64 156 Q62 196 55 "
         "196 "
         "Q48 196 46 150 Q32 130 34 98 Q16 80 20 50 Q2 34 12 12 Z")
        .solid(sandstone, 4);
    c.path("M88 58 Q78 64 66 62 M34 98 Q42 104 52 102 M46 16 L52 32 L42 42")
        .stroke(sandstone.darker(0.3));
  });
  add.picture(file("obj_7"), {100, 90}, [](Canvas c) { clam(c.centre(0.9, -8)); });
  add.picture(itemFile(9), {110, 40}, [](Canvas c) {  // pebbles on the near bank
    rock(c.at(34, 30, 0.36));
    rock(c.at(70, 38, 0.28));
  });
  add.picture(itemFile(12), pondSize, [](Canvas c) { pondIce(c, 0); });
  // The steps are 1/3, 2/3 and 1. Dividing by 3.0 matters: whole-number division would give 0 for
  // the first two, and pondIce would draw unbroken ice.
  for (int i = 1; i <= 3; ++i) {
    add.picture(file("bg_item_12_" + std::to_string(i)), pondSize,
                [i](Canvas c) { pondIce(c, i / 3.0); });
  }
  add.picture("ui/item/s4_inven_item_7.png", {80, 80}, [](Canvas c) { clam(c.centre(0.68)); });
}

void addPool(Catalogue& add) {
  add.picture(file("obj_8"), {100, 200}, [](Canvas c) {  // the icicle
    c.path("M4 6 L96 6 L84 110 L74 74 Q56 130 42 192 Q38 200 35 192 Q14 100 4 6 Z").solid(ice);
    c.path("M18 22 L30 104").stroke(white, 5);
    flame(c.at(50, 52, 0.54));
  });
  // The small drip is cut from the top of the first three cells, the big one from all five.
  add.sheet(itemFile(10), {88, 188}, {.frames = 5, .columns = 5}, [](Canvas c, Frame f) {
    const double size = lerp(0.3, 1.05, f.t());
    // Adding 50 times the size lowers the middle as the drop grows, leaving 10 a frame for the
    // fall. In frame 0 that is 24 + 15 + 0 = 39. Other numbers here also shift what the cut for
    // the small drip contains.
    drop(c.at(44, 24 + 50 * size + 10 * f.index, size));
  });
  add.sheet(file("obj_9"), {188, 120}, {.frames = 5, .columns = 5}, [](Canvas c, Frame f) {
    // The water grows about the middle of the dry pool. At full scale its radii are 88 and 44,
    // which stay inside the basin's 92 and 48.
    const Canvas pool = roomBehind(c, poolCorner).at(1196, -268, lerp(0.3, 1, f.t()));
    pool.oval(0, 0, 88, 44).solid(water);
    pool.path("M-68 -6 Q-60 -24 -36 -30").stroke(white.alpha(0.7), 5);
    clamShell(pool.at(0, 2).scaled(0.8, 0.65)).fill(water.darker(0.3)).stroke(shellColor, 5);
  });
  add.picture(file("obj_10"), {124, 150}, [](Canvas c) {  // the clam, open
    clam(c.at(62, 66, 1.1));
    c.oval(62, 108, 50, 20).solid(shellColor.lighter(0.4));
    pearl(c.at(62, 88, 0.56));
    for (const Point p : Points{{12, 26}, {110, 16}, {96, 8}}) c.circle(p.x, p.y, 5).stroke(ice, 2);
  });
  add.picture("ui/item/s4_inven_item_10.png", {80, 80}, [](Canvas c) { pearl(c.centre(0.58)); });
}

void addObstacles(Catalogue& add) {
  // Wide enough for the tutorial hand, left of its middle, to point at both stones in turn.
  add.picture("npc/s4_char_r.png", {160, 180}, [](Canvas c) { giver(c.at(80, 176), red); });
  add.picture(file("obj_2"), {116, 124},
              [](Canvas c) { rock(c.foot().scaled(1.1, 1.5), sandstone); });
  add.picture(file("obj_3"), {150, 140},
              [](Canvas c) { rock(c.foot().scaled(1.45, 1.7), sandstone.lighter(0.2)); });
  add.picture(
      file("obj_4"), {230, 250},  // the boulder before the tunnel
      [](Canvas c) {
        c.blob({{14, 190}, {22, 70}, {110, 10}, {200, 56}, {222, 180}, {180, 240}, {60, 242}})
            .solid(sandstone, 4);
        c.path("M50 90 Q64 48 108 40").stroke(sandstone.lighter(0.5), 8);
        c.path("M176 200 L158 174 L172 146").stroke(sandstone.darker(0.3), 4);
      });
  add.picture(file("obj_5"), {250, 260}, [](Canvas c) {  // the ice that holds it
    c.path("M4 250 L10 60 L60 14 L170 4 L232 54 L246 252 L190 240 L130 256 L70 242 Z")
        .fill(ice.alpha(0.66))
        .stroke(white, 4);
    c.path("M196 60 L212 150 M40 170 L36 220").stroke(white.alpha(0.8), 6);
    flame(c.centre(0.9));
  });
  add.picture(file("obj_12"), {210, 220}, [](Canvas) {});  // the tunnel's touch area
  add.picture(file("obj_11"), {180, 230}, [](Canvas c) {   // the door, one pearl short
    c.path("M8 226 L8 88 C8 -22 172 -22 172 88 L172 226 Z").solid(stone.lighter(0.15), 4);
    const Canvas lock = c.at(90, 112);
    lock.circle(0, 0, 68).fill(stone.darker(0.12));
    // Eight steps of 45 degrees close the ring, and the dark hole drawn next in the middle is the
    // place of the missing pearl.
    for (int i = 0; i < 8; ++i) pearl(lock.at(polar(52, 45 * i), 0.24));
    lock.circle(0, 0, 28).fill(ink).stroke(shellColor, 6);
  });
}

// Tap the giver, and offer him Zibble's own colour.
void offerHelp(Canvas c, Frame f) {
  zibble(c.at(42, 160, 0.5).mirrored(), {.eyes = f.index == 3 ? Eyes::Happy : Eyes::Open});
  giver(c.at(136, 160, 0.66), red, Mood::Cheerful, f.index == 3 ? 130 : 20);
  if (f.index == 0) {
    hand(c.at(138, 108, 0.55, -15));
  } else {
    // Frames 1, 2 and 3 put the marble at x 44, 88 and 132, from above Zibble to above the giver.
    // It starts lower, at 50, where the hand touches it, and then travels at 26.
    marble(c.at(lerp(44, 132, (f.index - 1) / 2.0), f.index == 1 ? 50 : 26, 0.44), violet);
  }
  if (f.index == 1) hand(c.at(50, 56, 0.55, -15));
}

// Tap the small marbles away before the large one has shrunk.
void timingHelp(Canvas c, Frame f) {
  const Canvas ring = c.at(134, 110);
  // Multiplying before the whole-number division gives 0, 1, 3, 5 and 7 over the five frames, so
  // the last one shows every small marble gone.
  const int tapped = 7 * f.index / 4;
  c.group(0.45, [&] { marble(ring.at(0, 0, lerp(1.1, 0.4, f.t())), red); });
  for (int i = 0; i < 7; ++i) {
    const Canvas place = ring.at(polar(68, i * 360.0 / 7), 0.38);
    if (i < tapped) {
      sparkle(place, gold);
    } else {
      marble(place, red);
    }
  }
  // The hand points at the next marble to go. Without the test, the last frame would ask for 360
  // degrees and put the hand back on the first place.
  if (tapped < 7) hand(ring.at(polar(68, tapped * 360.0 / 7), 0.5, -15));
}

}  // namespace

void addStage4(Catalogue& add) {
  addCavern(add);
  addLife(add);
  addPond(add);
  addPool(add);
  addObstacles(add);
  // The frame counts are bound to the drawing code: offerHelp treats index 3 as its happy ending,
  // and timingHelp divides by 4 to finish on index 4. Change a count only together with its
  // function.
  add.sheet("help/s4_help.png", {184, 175}, {.frames = 4, .columns = 4}, offerHelp);
  add.sheet("help/s4_help_1.png", {268, 260}, {.frames = 5, .columns = 5}, timingHelp);
}

}  // namespace standin
