// The game's luck: one 48-bit generator, started from the clock.
#pragma once

namespace zibble {

void seedRandomFromClock();

// A number from 0 to bound - 1.
int randomBelow(int bound);

}  // namespace zibble
