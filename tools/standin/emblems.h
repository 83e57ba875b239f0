// What the overlays, the menus and the story screens share: buttons, their icons and the game's
// name. All are drawn about the origin and are about 100 across, unless said.
#pragma once

#include "standin/canvas.h"

namespace standin {

constexpr Color teal = rgb(0x45bfb5), plum = rgb(0x5b3d8f);

// A round button that fills the picture. Returns a canvas on which it is 100 across, for the icon.
Canvas button(Canvas c, Color color);

void playIcon(Canvas c);
void speakerIcon(Canvas c);
void homeIcon(Canvas c);
void strikeOut(Canvas c);
void marbleRing(Canvas c);  // one of each colour
void wordmark(Canvas c);    // "Zibble", 560 wide, standing on the origin

}  // namespace standin
