// What happens to a stage's objects: the inventory ring with its items and skills, and the ends of
// their own animations.
#include <utility>

#include "stages/skeleton/stage_layer.h"

namespace zibble {

void StageLayer::inven_Open() {
  play_EffectSnd(Sound::UiTouch);
  gl_isInvenOpen = true;
  gl_iAdd_Layer = Overlay::Inventory;
  // This may cut a pop short; popSelection() then restores the scale before it starts anew.
  object(gl_iSelect_Obj).stopAllActions();
  scenery.spotlightSelection();
  scenery.popSelection();
  // Adding the scroll offset turns a room point into one in the window: 500 with an offset of -300
  // gives 200.
  gl_pSelect_ObjPos = centreOf(gl_iSelect_Obj) + gl_pBgScroll;
}

// The object gets its scale and z back before the choice takes effect, so the stage's reaction
// starts from its normal look. An item goes before a skill.
void StageLayer::inven_Close() {
  scenery.cancelPop();
  scenery.releaseSelection();
  gl_isInvenOpen = false;
  gl_iDel_Layer = Overlay::Inventory;
  hand.onRingClosed();
  if (gl_iInven_Select_Item != noItem) {
    // The item is cleared before it is used, so a later close can't use it again.
    check_SelectObj(std::exchange(gl_iInven_Select_Item, noItem));
  } else if (gl_iInven_Select_Skill != Skill::None) {
    check_SelectSkill(gl_iInven_Select_Skill);
  }
}

// The position is set first because an effect without places of its own is drawn there. The
// reaction that useItem() leaves then decides on sound and shake.
void StageLayer::check_SelectObj(int item) {
  gl_pParticle_Pos = object(gl_iSelect_Obj).position();
  effects.show(Effect::Sparkle);
  useItem(gl_iSelect_Obj, item);
  if (gl_Hero_Action != Reaction::Miss) play_EffectSnd(Sound::ObjectAppear);
  if (gl_Hero_Action == Reaction::Wow) shakeFor(gl_iSelect_Obj);
  afterItem();
}

void StageLayer::check_SelectSkill(Skill skill) {
  gl_pParticle_Pos = object(gl_iSelect_Obj).position();
  useSkill(gl_iSelect_Obj, skill);
  if (gl_Hero_Action == Reaction::Miss) {
    effects.showFailedSkill();
  } else {
    effects.ani_SkillEffect(skill);
  }
  if (gl_Hero_Action == Reaction::Wow) shakeFor(gl_iSelect_Obj);
  afterSkill();
}

void StageLayer::onSkillWon() {
  // The giver ignores taps from here until release() clears the mark, just before onGiverGone().
  objPlaying.at(plan_.grant.giver) = true;
  grant.ani_SkillAbsorb(sequence(release(plan_.grant.giver), call([this] { onGiverGone(); })));
}

void StageLayer::onGiverGone() {
  set_ObjState(plan_.grant.giver);
  effects.remove_effect(Effect::Zibble);
}

void StageLayer::init_ObjAcPlaying(int number) {
  objPlaying.at(number) = false;
  object(number).stopAllActions();
}

Action StageLayer::release(int number) {
  return call([this, number] { init_ObjAcPlaying(number); });
}

// The object stops first, so that whatever its new state starts on it survives.
Action StageLayer::settle(int number) {
  return sequence(release(number), call([this, number] { set_ObjState(number); }));
}

void StageLayer::pickUp(int number) {
  objPlaying.at(number) = true;
  effects.show(Effect::Vanish);
  object(number).stopAllActions();
  object(number).run(sequence(vanish(), settle(number), effects.remove(Effect::Vanish)));
}

void StageLayer::collect(int number, int item) {
  gl_Hero_Action = Reaction::Eat;
  stateOf(number) = ObjState::Taken;
  insert_InvenItem(item);
}

void StageLayer::giveItem(int number, int item) {
  delete_InvenItem(item);
  stateOf(number) = ObjState::Done;
  // Wow also makes check_SelectObj() call shakeFor() once useItem() returns.
  gl_Hero_Action = Reaction::Wow;
}

void StageLayer::shakeFor(int number) {
  if (shakeOf(number) != Shake::None) bgShake(number);
}

// A vertical shake goes 2 up and then 6 down; a sideways one goes 2 each way, as the rebound
// applies to height alone.
void StageLayer::bgShake(int number) { scenery.shakeRoom(shakeOf(number), 2, 3); }

}  // namespace zibble
