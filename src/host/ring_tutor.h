// The tutorial hand inside the inventory ring. It takes over from the stage's hand, points at the
// button and then at the slot that the current lesson is about, and follows the player back and
// forth between them.
#pragma once

#include <vector>

#include "shell/toolkit.h"

namespace zibble {

class RingTutor {
 public:
  // Whether the tutorial stands at a step that the ring teaches.
  static bool isWanted();

  // Shows the hand on the ring's layer. `slotPos` is the ring's own record of its open list.
  RingTutor(Node& ring, int z, const std::vector<Vec2>& slotPos);

  void skillsOpened();
  void itemsOpened();
  void listClosed();

 private:
  void Ani_draw_Help(Node& ring, int z);
  void set_Tutorial(Tutorial step);
  void hide_Tutorial();
  Vec2 targetOf(Tutorial step) const;

  const std::vector<Vec2>& slotPos_;
  ImageDictionary imageDictionary;
};

}  // namespace zibble
