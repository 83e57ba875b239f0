/*
 * Supplies the places, picture names and actions for marbles on a ring. A caller takes positions
 * from slots, puts each sprite at the centre with gather, then runs springTo so that it travels
 * out and grows to full size. The layouts are in design units; slots scales them and adds a centre
 * that is already in points.
 */
#include "host/ring.h"

#include <utility>

#include "engine/require.h"

namespace zibble::ring {
namespace {

// From the centre in design units, by the number of entries.
constexpr Vec2 layouts[mostSlots][mostSlots] = {
    {{0, 124}},
    {{-124, 0}, {124, 0}},
    {{0, 124}, {104, -64}, {-104, -64}},
    {{0, 124}, {124, 0}, {0, -124}, {-124, 0}},
    {{0, 124}, {118, 38}, {72, -102}, {-72, -102}, {-118, 38}},
    {{0, 124}, {108, 60}, {108, -62}, {0, -124}, {-108, -62}, {-108, 60}},
    {{0, 124}, {96, 78}, {122, -28}, {54, -110}, {-54, -110}, {-122, -28}, {-96, 78}},
};

// Picture numbers start at one: Skill::Green is 3, so its marble is "ui/ui_marble_4.png".
std::string pictureOf(const char* stem, Skill skill) {
  return stem + std::to_string(static_cast<int>(skill) + 1) + ".png";
}

}  // namespace

std::vector<Vec2> slots(Vec2 centre, int count) {
  require(count <= mostSlots, "too many entries for a ring");
  std::vector<Vec2> positions(count);
  // Row count - 1 holds the layout for count entries. With a count of 0 the loop never runs, so
  // row -1 is not read and the list comes back empty.
  for (int i = 0; i < count; ++i) positions[i] = centre + design(layouts[count - 1][i]);
  return positions;
}

std::string marblePicture(Skill skill) { return pictureOf("ui/ui_marble_", skill); }
std::string highlightPicture(Skill skill) { return pictureOf("ui/ui_marble_s_", skill); }

void gather(Sprite& sprite, Vec2 centre) {
  sprite.setPosition(centre);
  sprite.setScale(0.5);
}

Action elastic(Action action) { return easeElasticOut(0.3, std::move(action)); }

Action springTo(Vec2 position) { return elastic(together(moveTo(2.0, position), scaleTo(1.0, 1))); }

Action spinAway(double turnSeconds) {
  return together(scaleTo(0.4, 0), rotateTo(turnSeconds, -720));
}

// Lasts 0.6 seconds: the fade takes 0.5, outlasting the growth, and the return to full scale adds
// 0.1.
Action flash() { return sequence(together(fadeOut(0.5), scaleTo(0.3, 1.1)), scaleTo(0.1, 1)); }

}  // namespace zibble::ring
