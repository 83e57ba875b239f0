// The stage's side of winning a new colour. The hero's own colour on the giver leads to the timing
// game, which the stage host adds. A lost game can be tried again; after a won one the giver fades
// into the hero.
#pragma once

#include "stages/skeleton/scenery.h"

namespace zibble {

class SkillGrant {
 public:
  SkillGrant(const GrantPlan& plan, const Scenery& scenery) : plan_(plan), scenery_(scenery) {}

  void skillTiming() const;
  static bool isWon() { return gl_iBgScroll_Mode == Mode::SkillGame && gl_isSkillSuccess; }
  // `whenGone` follows once the giver has faded.
  void ani_SkillAbsorb(const Action& whenGone) const;

 private:
  const GrantPlan& plan_;
  const Scenery& scenery_;
};

}  // namespace zibble
