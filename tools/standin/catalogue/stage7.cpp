// The tower room again: a sunflower that needs its sun before green can make it grow up to the
// ceiling's door, and four blocks that mend the way there.
#include "standin/catalogue.h"
#include "standin/catalogue/tower.h"
#include "standin/motifs.h"

namespace standin {
namespace {

std::string s7(const std::string& name) { return "bg/s7/s7_" + name + ".png"; }

// It droops in its pot on the window sill, dreaming of the sun, until it grows.
void sunflower(Canvas c, Frame f) {
  const Canvas pot = c.foot().at(0, -4);
  const double grown = ramp(f.t());
  const Point head{lerp(-36, 0, grown), lerp(-124, -322, grown)};
  const Color stalk = leafGreen.mix(wood, 0.5 * (1 - grown));
  for (int i = 0; i < 1 + f.index * 2 / 3; ++i) {
    const double side = i % 2 ? -1 : 1;
    leaf(pot.at(2, -88 - 42 * i, lerp(0.45, 0.7, grown), side * lerp(105, 58, grown)), stalk);
  }
  pot.curve({{0, -50}, {4, lerp(-140, -200, grown)}, head}).tube(stalk, 8);
  blossom(pot.at(head, lerp(0.5, 1.1, grown)), cream.mix(yellow, grown), 10);
  pot.path("M-38 -54 L38 -54 L29 0 L-29 0 Z").solid(rgb(0xe08a62));
  pot.rect(-44, -64, 88, 15, 5).solid(rgb(0xeea078));
  pot.circle(0, -25, 20).fill(cream);
  marble(pot.at(0, -25, 0.34), green);
  if (f.index > 0) return;
  pot.circle(-22, -166, 5).solid(cream, 2);
  pot.circle(-8, -208, 32).solid(cream);
  sunStone(pot.at(-8, -208, 0.52));
}

// A block of the bridge, with an arrow for the way it slides.
Painter bridgeBlock(double heading) {
  return [heading](Canvas c) {
    constexpr Color paint = rgb(0x4fc3c0);
    c.rect(2, 2, c.w - 4, c.h - 4, 10).solid(paint);
    c.rect(9, 8, c.w - 18, 6, 3).fill(paint.lighter(0.5));
    arrow(c.centre(0.48, heading), cream);
  };
}

// The deck that is laid along the mended ceiling, strung with lamps.
void deck(Canvas c) {
  c.rect(2, 2, c.w - 4, 26, 8).solid(gold);
  for (int x = 28; x < c.w - 14; x += 34) {
    c.rect(x - 1, 4, 2, 22).fill(gold.darker(0.3));
    c.glow(x, c.h - 15, 14, yellow.alpha(0.8));
    c.circle(x, c.h - 15, 4).fill(cream);
  }
}

}  // namespace

void addStage7(Catalogue& add) {
  // Any higher, and the doorway would take the taps that are meant for the block above it.
  add.picture(s7("obj_1"), {300, 182}, [](Canvas c) { doorway(c.at(160, 2, 0.78, 180)); });
  add.picture(s7("obj_2"), {104, 104}, [](Canvas c) { sunStone(c.centre()); });
  add.picture("ui/item/s7_inven_item_2.png", {96, 96}, [](Canvas c) { sunStone(c.centre(0.8)); });
  add.sheet(s7("obj_3"), {202, 384}, {8, 5}, sunflower);

  constexpr double up = 0, right = 90;
  add.picture(s7("obj_4"), {84, 64}, bridgeBlock(right));
  add.picture(s7("obj_5"), {140, 68}, bridgeBlock(up));
  add.picture(s7("obj_6"), {82, 64}, bridgeBlock(right));
  add.picture(s7("obj_7"), {140, 72}, bridgeBlock(up));
  add.picture(s7("bg_item_1"), {340, 86}, deck);
  add.picture(s7("bg_item_2"), {214, 80}, deck);
}

}  // namespace standin
