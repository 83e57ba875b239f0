// The two kinds of folk that Zibble meets: the colour givers, and Vin.
#pragma once

#include "standin/canvas.h"

namespace standin {

enum class Mood { Cheerful, Asleep, Startled, Dazed };

// A living dab of paint with a heart in the colour it longs for, Zibble's. It stands on the origin,
// 170 high and 72 wide; `arms` is in degrees out from hanging down.
void giver(Canvas c, Color color, Mood mood = Mood::Cheerful, double arms = 20);

// Vin, an overgrown radish, about the middle of his bulb. The bulb is 200 across, his leaves reach
// 215 up and lean by `sway` degrees, and his root reaches 135 down.
void vin(Canvas c, Mood mood, double sway = 0);
// His face alone, on a patch of skin that hides any face under it.
void vinFace(Canvas c, Mood mood);

}  // namespace standin
