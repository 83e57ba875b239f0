// The memory game: Vin among six pale flowers, which blaze gold while they shake.
#include <array>

#include "standin/catalogue.h"
#include "standin/catalogue/half_size.h"
#include "standin/characters.h"
#include "standin/motifs.h"
#include "standin/zibble.h"

namespace standin {
namespace {

constexpr Color restingPetals = rgb(0xa9d4f5);

std::string sheetPath(const std::string& number) { return "bg/s6_m/Ani_Vin_S6_" + number + ".png"; }

// About the middle of its sprite, growing from a tuft of moss on the wall.
void wallFlower(Canvas c, Color petals, double lean = 0, double grown = 1, double head = 0.92) {
  const Canvas stem = c.at(0, 62, grown, lean);
  stem.path("M0 0 Q-6 -40 0 -80").tube(leafGreen, 6);
  leaf(stem.at(-2, -8, 0.42, 58));
  leaf(stem.at(-2, -8, 0.42, -58));
  blossom(stem.at(0, -84, head), petals);
  bush(c.at(0, 73, 0.5).scaled(1.2, 0.7), shaft.plant);
}

void shakingFlower(Canvas c, double side, Color blaze) {
  c.glow(0, -8, 70, blaze);
  c.star(0, -12, 66, 46, 12).fill(blaze.alpha(0.85));
  wallFlower(c, orange, 11 * side);
}

// It swells and puffs out its pollen.
void openFlower(Canvas c, double open, double puff) {
  wallFlower(c, restingPetals.mix(pink, open), 0, 1, lerp(0.92, 1.7, open));
  if (puff <= 0) return;
  for (int i = 0; i < 12; ++i) {
    const Point p = polar(lerp(50, 88, puff) - i % 2 * 12, 30 * i + 20 * puff);
    c.circle(p.x * 1.4, p.y - 20, 7).solid(yellow, 2);
  }
}

void addFlowers(Catalogue& add) {
  // The game lifts both growing sheets by 20.
  halfSizeSheet(add, sheetPath("6_1"), {38, 64}, {3, 3},
                [](Canvas c, Frame f) { sparkle(c.at(19, 46, 0.15 + 0.2 * f.t()), yellow); });
  halfSizeSheet(add, sheetPath("6_2"), {102, 194}, {7, 7}, [](Canvas c, Frame f) {
    wallFlower(c.centre().at(0, 20), restingPetals, 0, lerp(0.2, 1, f.t()) + 0.15 * arch(f.t()));
  });
  halfSizeSheet(add, sheetPath("7"), {102, 152}, {6, 6}, [](Canvas c, Frame f) {
    wallFlower(c.centre(), restingPetals, 0, 1, 0.92 + 0.015 * wave(f.phase()));
  });
  // A shake opens with a white flash, so that the newest stands out while others still shake.
  halfSizeSheet(add, sheetPath("8_1"), {142, 158}, {4, 4},
                [](Canvas c, Frame f) { shakingFlower(c.centre(), f.index % 2 ? 1 : -1, white); });
  halfSizeSheet(add, sheetPath("8_2"), {142, 158}, {2, 2},
                [](Canvas c, Frame f) { shakingFlower(c.centre(), f.index ? 1 : -1, yellow); });

  constexpr Size wide{278, 232};
  halfSizeSheet(add, sheetPath("9_1"), wide, {2, 2},
                [](Canvas c, Frame f) { openFlower(c.centre(), 0.1 + 0.1 * f.t(), 0); });
  halfSizeSheet(add, sheetPath("9_2"), wide, {5, 2},
                [](Canvas c, Frame f) { openFlower(c.centre(), lerp(0.3, 1, f.t()), 0); });
  halfSizeSheet(add, sheetPath("9_3"), wide, {4, 2},
                [](Canvas c, Frame f) { openFlower(c.centre(), 1, 0.1 + 0.9 * f.t()); });
  halfSizeSheet(add, sheetPath("9_4"), wide, {2, 2},
                [](Canvas c, Frame f) { openFlower(c.centre(), 0.6 - 0.3 * f.t(), 0); });
}

// Two leaves close over the dizzy Zibble, who has sat down, and pull him under the floor.
void leafTrap(Canvas c, Frame f) {
  constexpr double floor = 172;
  const double closed = ramp(f.t(), 0.1, 0.6), sunk = 176 * ramp(f.t(), 0.6, 1);
  c.oval(c.w / 2, floor - 4, 104 * ramp(f.t(), -0.4, 0.3) * (1 - ramp(f.t(), 0.85, 1)), 18)
      .fill(shaft.horizon);
  c.rect(0, 0, c.w, floor).clip([&] {
    const Canvas trap = c.at(c.w / 2, floor + sunk);
    zibble(trap.at(-4, -4, lifeSize), {.eyes = Eyes::Dizzy,
                                       .mouth = Mouth::Wobbly,
                                       .crouch = 1,
                                       .tall = 1 - 0.2 * closed,
                                       .sway = 70,
                                       .stalk = 30});
    for (const double side : {-1, 1}) {
      leaf(trap.scaled(side, 1).at(66, 8, lerp(0.4, 1.7, closed), -24 * closed).scaled(1.5, 1));
    }
  });
}

// Vin's body is one picture, and his face a sprite of its own that lies 6 above its middle.
void addVin(Catalogue& add) {
  constexpr double size = 0.9, faceDrop = 36;
  halfSizePicture(add, sheetPath("4_1"), {260, 340},
                  [](Canvas c) { vin(c.centre().at(0, faceDrop - 6, size), Mood::Asleep); });
  halfSizeSheet(add, sheetPath("2"), {180, 188}, {4, 4}, [](Canvas c, Frame f) {
    vinFace(c.centre().at(0, faceDrop, size), f.index == 2 ? Mood::Asleep : Mood::Cheerful);
  });
  halfSizeSheet(add, sheetPath("3_1"), {226, 208}, {9, 3}, leafTrap);
  // The leaves open again under Vin, to let Zibble drop.
  halfSizePicture(add, sheetPath("3_2"), {240, 60}, [](Canvas c) {
    for (const double side : {-1, 1}) leaf(c.at(64, 22, 0.6, 102 * side));
  });
  // He sees stars; the game shifts these frames 67 to the left.
  halfSizeSheet(add, sheetPath("4_2"), {330, 188}, {4, 2}, [](Canvas c, Frame f) {
    const Canvas head = c.centre().at(67, faceDrop + 2, size);
    vinFace(head, f.index == 0 ? Mood::Startled : Mood::Dazed);
    for (int i = 0; i < 3; ++i) {
      const Point p = polar(86, 120 * i + 30 * f.index);
      head.star(p.x, p.y * 0.25 - 72, 17, 8).solid(yellow);
    }
  });
}

// Zibble's marble works its way along a vine of seven buds, towards the star.
void addGauge(Catalogue& add) {
  halfSizePicture(add, "bg/s6_m/s6_gage_1.png", {544, 60}, [](Canvas c) {
    // Slim, because on a phone it runs past the two top flowers.
    c.rect(44, 15, c.w - 49, 30, 15).solid(cream, 4);
    c.line({{50, 30}, {524, 30}}).stroke(leafGreen, 6);
    for (int step = 0; step < 7; ++step) c.circle(524 - step * 480 / 7.0, 30, 8).solid(leafGreen);
    c.star(50, 31, 25, 12).solid(gold);
  });
  halfSizePicture(add, "bg/s6_m/s6_gage_2.png", {48, 48},
                  [](Canvas c) { marble(c.centre(0.46), violet); });
}

// Three flowers in a row; `shaking` is the one that shakes, if any.
void helpFlowers(Canvas c, int shaking, double side = 1) {
  for (int i = 0; i < 3; ++i) {
    const Canvas place = c.at(c.w / 2 + 74 * (i - 1), 92, 0.66);
    if (i == shaking) {
      shakingFlower(place, side, yellow);
    } else {
      wallFlower(place, restingPetals);
    }
  }
}

// The flowers shake in turn, and the hand taps the last of them.
void addHelp(Catalogue& add) {
  constexpr Size size{268, 260};
  constexpr std::array order{0, 2, 1};
  const auto countUpTo = [=](Canvas c, int turn) {
    for (int i = 0; i <= turn; ++i) {
      const double x = c.w / 2 + 74 * (order.at(i) - 1);
      c.circle(x, 164, 17).solid(i == 2 ? gold : white);
      c.text(x, 164, 24, std::to_string(i + 1)).fill(ink);
    }
  };
  add.picture("help/s6_help.png", size, [](Canvas c) { helpFlowers(c, -1); });
  add.sheet("help/s6_help_1.png", size, {6, 6}, [=](Canvas c, Frame f) {
    helpFlowers(c, order.at(f.index / 2), f.index % 2 ? 1 : -1);
    countUpTo(c, f.index / 2);
  });
  add.picture("help/s6_help_2.png", size, [=](Canvas c) {
    helpFlowers(c, order.back(), 0);
    countUpTo(c, 2);
    hand(c.at(c.w / 2 + 4, 80, 0.7, -35));
  });
}

}  // namespace

void addMemoryGame(Catalogue& add) {
  addFlowers(add);
  addVin(add);
  addGauge(add);
  addHelp(add);
}

}  // namespace standin
