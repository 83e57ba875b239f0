/*
 * Opens the timing game for the plan's skill and, after a win, puts the skill in the bag at once
 * while the giver is still fading.
 */
#include "stages/skeleton/skill_grant.h"

#include "stages/skeleton/inventory.h"

namespace zibble {

void SkillGrant::skillTiming() const {
  gl_iGet_Skill = plan_.skill;
  gl_isSkillSuccess = false;
  gl_iBgScroll_Mode = Mode::SkillGame;
  gl_iAdd_Layer = Overlay::SkillGame;
  scenery_.setDimmed(true);
}

void SkillGrant::ani_SkillAbsorb(const Action& whenGone) const {
  play_EffectSnd(Sound::SkillZibble);
  // Leaving Mode::SkillGame makes isWon() false, so a win is handled once.
  gl_iBgScroll_Mode = Mode::FreePlay;
  gl_isSkillSuccess = false;
  isZibbleSkill_Eff = true;
  gl_Hero_Action = Reaction::Absorb;
  scenery_.object(plan_.giver)
      .run(sequence(delay(2.0), together(scaleTo(0.6, 0), fadeOut(0.6)), whenGone));
  gl_iObj_State.at(plan_.giver) = ObjState::Done;
  insert_InvenItem(plan_.skill);
}

}  // namespace zibble
