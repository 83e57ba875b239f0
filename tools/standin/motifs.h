// The motifs that several places share. Each is drawn about the canvas's origin and is about 100
// units across unless it takes a size, so `c.at(x, y, 0.6)` puts one there, 60 across. Things that
// stand or grow have their foot at the origin; the others their centre.
#pragma once

#include "standin/canvas.h"

namespace standin {

// Scenery: flat, without outlines.
void cloud(Canvas c, Color color = white);
void bush(Canvas c, Color color);   // stands
void tree(Canvas c, Color crown);   // stands, 200 high
void grass(Canvas c, Color color);  // stands, 40 high
// Rolling land across the whole picture, from about `top` down. It meets itself when tiled.
void hills(Canvas c, double top, double swell, int humps, Color color);
// Pebbles, stars or dust, strewn over a box whose top-left corner is the origin.
void speckle(Canvas c, double width, double height, int count, double radius, Color color);

// Things: outlined.
void leaf(Canvas c, Color color = leafGreen);  // stands
void blossom(Canvas c, Color petals, int count = 6);
void flower(Canvas c, Color petals);       // stands, 130 high
void mushroom(Canvas c, Color cap);        // stands
void rock(Canvas c, Color color = stone);  // stands, 70 high
void crystal(Canvas c, Color color);       // stands
void drop(Canvas c, Color color = water);
void marble(Canvas c, Color color);
void heart(Canvas c, Color color = pink);
// The pod that Zibble sleeps in. It stands, 300 high; `open` runs from 0 to 1.
void pod(Canvas c, double open);

// Signs.
void sparkle(Canvas c, Color color = white);
void arrow(Canvas c, Color color = gold);  // points up
void hand(Canvas c);                       // points up, its fingertip at the origin
// A tag that points down at a thing and shows the colour of the skill it wants.
void colourTag(Canvas c, Color color);
// A thought bubble that fills the picture, its trail at the lower left. Returns a canvas about the
// middle of the room inside it.
Canvas bubble(Canvas c);

}  // namespace standin
