// A bubble in the room in which a little film gives a hint without words.
#pragma once

#include <functional>
#include <vector>

#include "stages/skeleton/scenery.h"

namespace zibble {

struct Help {
  int key;                   // the bubble's; the picture has the next, and the films those after it
  std::vector<Sheet> films;  // the picture starts on the first frame of the first
  std::vector<int> order;    // in which a round shows them, where that is not each once in turn
  int rounds;
  double secondsAfterRound;
  Vec2 inset;  // of the picture in the bubble, in design units
  int z = 20;
};

class HelpBubble {
 public:
  HelpBubble(ImageDictionary& images, const Scenery& scenery)
      : images_(images), scenery_(scenery) {}

  // Replaces any bubble that still shows, and gives the new one for the stage to place. It goes by
  // itself when the film is over, and then calls `whenOver`.
  Sprite& draw_help(
      const Help& help, const std::function<void()>& whenOver = [] {});
  void remove_help();

 private:
  ImageDictionary& images_;
  const Scenery& scenery_;
  std::vector<int> keys_;
};

}  // namespace zibble
