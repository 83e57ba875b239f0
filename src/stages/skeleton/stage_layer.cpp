// A stage's life and its frame. Its touches are in stage_touches.cpp, what happens to its objects
// in stage_objects.cpp, and its events in stage_events.cpp.
#include "stages/skeleton/stage_layer.h"

namespace zibble {

StageLayer::StageLayer(StagePlan plan) : plan_(std::move(plan)) {}

void StageLayer::onEnter() {
  setTouchMode(TouchMode::Sets);
  scenery.init_StageArr();
  set_GameData();
  scenery.create();
  createUI();
  createBgItemAction();
  hero.createHeroBaseAc(scenery.parent(plan_.hero.parent));
  mainProc_.schedule();
  effects.create_effect(Effect::Ripple);
  ani_OpeningAc();
}

void StageLayer::onExit() { textures().purge(); }

void StageLayer::set_GameData() {
  bgSize = roomSize();
  gl_pBgScroll = plan_.scroll.start;
  gl_pHero_Pos = plan_.hero.start;
  // The last stage may have been left in the middle of a reaction or a drag.
  gl_Hero_Action = Reaction::Idle;
  _isCheckDelayTime = false;
  _dragPointLength = {};
}

void StageLayer::createUI() {
  arrow_.create();
  Sprite& button = imageDictionary.add(plan_.speedButtonKey, Sprite::create("ui/ui_faster.png"),
                                       *this, interfaceZ);
  const Vec2 half = button.contentSize().centre();
  button.setPosition({gl_WinSize.width - half.x, half.y});
  button.setVisible(false);
  hand.create();
}

void StageLayer::vMainProc() {
  if (gl_iMission == plan_.endMission) reportFinished();
  if (gl_iBgScroll_Mode == Mode::FreePlay) {
    scenery.set_BgPos();
    scenery.setDimmed(false);
  }
  if (gl_isEarthquake) {
    stepEarthquake();
  } else {
    stepCalm();
  }
  if (scroll.bgScroll_Proc(scrollsTwiceAsFast())) onScrollArrived();
}

void StageLayer::stepCalm() {
  if (SkillGrant::isWon()) onSkillWon();
  if (gl_iBgScroll_Mode != Mode::Inventory && gl_isInvenOpen) inven_Close();
  if (gl_iBgScroll_Mode == Mode::Inventory && !gl_isInvenOpen && !gl_isBgMove) inven_Open();
  if (followsHero()) moveBg_heroBy(true);
  if (gl_iBgScroll_Mode != Mode::HeroDown) hero.heroResponseAc();

  const bool undimmed = gl_iBgScroll_Mode == Mode::FreePlay || gl_iBgScroll_Mode == Mode::HeroDown;
  if (undimmed && !gl_isInvenOpen) scenery.setDimmed(false);
}

// The pose waits until the room has come to the hero, and he has played what he was asked to.
void StageLayer::stepEarthquake() {
  if (gl_iBgScroll_Mode != Mode::FreePlay) return;
  hero.heroResponseAc();
  if (gl_isBgMove) {
    moveBg_heroBy(true);
  } else if (gl_Hero_Action == Reaction::Idle) {
    earthquake_.earthquake_heroAc();
  }
}

void StageLayer::moveBg_heroBy(bool toHero) {
  if (toHero) {
    scroll.centreOn(hero.sprite().position());
  } else {
    scroll.bringIntoView(object(gl_iSelect_Obj).position());
  }
}

}  // namespace zibble
