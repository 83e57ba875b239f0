// What the inventory ring and the timing game have in common: marbles that spring from a centre
// onto a ring around it, and how they answer a tap.
#pragma once

#include <string>
#include <vector>

#include "shell/toolkit.h"

namespace zibble::ring {

inline constexpr int mostSlots = 7;
inline constexpr double radius = 124;  // design units

// Where the entries of a ring of `count` lie, in points.
std::vector<Vec2> slots(Vec2 centre, int count);

std::string marblePicture(Skill skill);
std::string highlightPicture(Skill skill);

// Puts a sprite at the centre, at half size, ready to spring.
void gather(Sprite& sprite, Vec2 centre);

Action elastic(Action action);
Action springTo(Vec2 position);
// Shrinks a sprite to nothing while it turns twice.
Action spinAway(double turnSeconds);
// The highlight over a tapped slot.
Action flash();

// For a sprite whose parent covers the window.
inline bool isTouchInside(const Sprite& sprite, const Touch& touch) {
  return sprite.box().contains(touch.location);
}

}  // namespace zibble::ring
