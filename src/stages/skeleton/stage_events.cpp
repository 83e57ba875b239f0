// Scripted events, and the button that plays them faster while it is held.
#include "stages/skeleton/stage_layer.h"

namespace zibble {
namespace {

constexpr int heroEventTag = 17;
constexpr double fastSpeed = 3;
constexpr double scrollStep = 8;  // design units a frame, at normal speed

bool setSpeed(const Node* node, int tag, double speed) {
  RunningAction* action = node ? node->findAction(tag) : nullptr;
  if (action) action->setSpeed(speed);
  return action != nullptr;
}

}  // namespace

// Many events begin when an object's animation ends, and by then the player may have gone on.
void StageLayer::enterEventMode() {
  if (gl_iBgScroll_Mode == Mode::Command) closeArrow(false);
  if (gl_iBgScroll_Mode == Mode::FingerCount || gl_iBgScroll_Mode == Mode::HeroDown) {
    earthquake_.breakOff();
  }
  if (gl_isInvenOpen) {
    gl_iInven_Select_Item = noItem;
    gl_iInven_Select_Skill = Skill::None;
    inven_Close();
  }
  // A fling would carry the room on past where the event's camera takes it.
  scroll.stopGliding();
  gl_iBgScroll_Mode = Mode::Event;
}

void StageLayer::beginEvent() {
  enterEventMode();
  hero.stopAllActions_hero();
  hero.sprite().setFlipX(false);
  showSpeedButton(true);
}

void StageLayer::ani_EventAc(const Action& storyboard) {
  beginEvent();
  gl_Hero_Action = Reaction::Busy;
  hero.perform(
          storyboard, [this] { set_Mission(); }, heroEventTag)
      .setSpeed(eventSpeed());
}

void StageLayer::celebrate(const Action& afterwards) {
  play_EffectSnd(Sound::Solve);
  ani_EventAc(sequence(hero.bigWow(), afterwards));
}

void StageLayer::playSide(SideAction side, const Action& action) {
  sprite(side.key).run(action, side.tag).setSpeed(eventSpeed());
}

void StageLayer::resumePlay() {
  set_AniSpeed(false);
  showSpeedButton(false);
  gl_iBgScroll_Mode = Mode::FreePlay;
  hero.set_heroBaseAc();
}

void StageLayer::set_AniSpeed(bool fast) {
  const double speed = fast ? fastSpeed : 1;
  if (!setSpeed(&hero.sprite(), heroEventTag, speed) && !plan_.speedButtonAlwaysSetsScrollStep) {
    return;
  }
  aniSpeed = speed;
  for (const SideAction side : sideActions()) {
    if (!setSpeed(imageDictionary.find(side.key), side.tag, speed)) return;
  }
  gl_iBgScroll_value = static_cast<int>(ZQConvertPoint(scrollStep * speed));
}

}  // namespace zibble
