// The road of a touch through a stage. The interaction mode decides who gets it.
#include <utility>

#include "stages/skeleton/stage_layer.h"

namespace zibble {

void StageLayer::onTouchesBegan(TouchSet touches) {
  // Runs ahead of the sub-menu check, as lift() does in onTouchesEnded, so that a press and its
  // lift stay paired when a menu opens between them.
  dragFingers_.press(touches);
  if (gl_isSubMenu) return;
  if (gl_isEarthquake) return EarthquakeResponse::countFingersDown(touches);

  const Vec2 point = touches.front().location;
  const Sprite& button = sprite(plan_.speedButtonKey);
  // In an event the button works while it is held: this press turns the speed on, and a lift
  // handled in Event mode turns it off wherever the finger is.
  if (gl_iBgScroll_Mode == Mode::Event && button.isVisible() && button.box().contains(point)) {
    set_AniSpeed(true);
  }
  if (gl_iBgScroll_Mode == Mode::FreePlay || plan_.scroll.stoppedByTouchInAnyMode) {
    scroll.grab(point);
  }
}

void StageLayer::onTouchesMoved(TouchSet touches) {
  const Vec2 point = touches.front().location;
  if (gl_isSubMenu || gl_isEarthquake || !RoomScroll::isStep(point)) return;
  if (gl_iBgScroll_Mode == Mode::Command) {
    if (stateOf(gl_iSelect_Obj) == ObjState::WantsSwipe)
      arrow_.check_CommandUI(point - gl_pBgScroll);
  } else if (gl_iBgScroll_Mode == Mode::FreePlay && touches.size() == 1) {
    // The finger is marked only if scroll.drag() says yes; its lift then counts as the end of a
    // drag and not as a tap.
    if (scroll.drag(point)) dragFingers_.dragged(touches.front().finger);
  }
}

void StageLayer::onTouchesEnded(TouchSet touches) {
  // Whether this lift ends a drag is its own finger's story, not that of the last finger to drag.
  // Two fingers often leave the glass in one frame: if either lift is a tap, the set is one.
  const Touch touch = dragFingers_.tapAmong(touches);
  _isTouchDraged = dragFingers_.endsDrag(touch.finger);
  dragFingers_.lift(touches);
  if (gl_isSubMenu) return;
  if (gl_isEarthquake || gl_iBgScroll_Mode == Mode::FingerCount) {
    return EarthquakeResponse::countFingersUp(touches);
  }

  const Vec2 point = touch.location;
  // Objects are tested in room coordinates. With gl_pBgScroll at (-100, 0), a touch at (300, 200)
  // is (400, 200) in the room.
  const Vec2 inRoom = point - gl_pBgScroll;
  if (gl_iBgScroll_Mode != Mode::Inventory && !_isTouchDraged) effects.ripple(point);
  switch (gl_iBgScroll_Mode) {
    case Mode::FreePlay:
      // A ring that has just closed keeps its object until its answer has been taken.
      if (!_isTouchDraged && !gl_isInvenOpen) onTap(inRoom);
      scroll.release();
      break;
    case Mode::Command: liftOverArrow(inRoom); break;
    case Mode::Inventory:
      if (!gl_isInvenOpenAc) gl_iBgScroll_Mode = Mode::FreePlay;
      break;
    case Mode::Event:
      set_AniSpeed(false);
      scroll.grab(point);
      break;
    case Mode::HeroDown:
      if (hero.pokeWhileDown(inRoom)) earthquake_.standUp_heroAc();
      break;
    case Mode::SkillGame:
    case Mode::FingerCount: break;
  }
  // The mode is read again because the switch may have changed it: a tap that asks for the ring
  // gets no ripple here, while a lift that ends Inventory mode does.
  if (plan_.ripplesAfterEveryTouch && gl_iBgScroll_Mode != Mode::Inventory) effects.ripple(point);
}

void StageLayer::onTap(Vec2 point) {
  if (hero.isTouchInside_Hero(point)) {
    hero.heroTouchRandomAc();
  } else {
    tapObjectAt(point);
  }
}

// Where objects overlap the lowest number wins, whatever their z. noObject means that nothing at
// this point takes a tap.
int StageLayer::objectAt(Vec2 point) const {
  for (int number = 0; number < objectCount(); ++number) {
    const ObjState state = stateOf(number);
    if (state == ObjState::Hidden || state == ObjState::Done) continue;
    if (state == ObjState::Inactive && plan_.inactiveObjectsLetTapsThrough) continue;
    const Sprite& candidate = object(number);
    if (candidate.parent() && candidate.isVisible() && candidate.box().contains(point))
      return number;
  }
  return noObject;
}

void StageLayer::tapObjectAt(Vec2 point) {
  const int number = objectAt(point);
  if (number == noObject) return;
  // Set before the switch, because onRingAskedFor() and, after a swipe, closeArrow() read the
  // selection.
  gl_iSelect_Obj = number;
  switch (stateOf(number)) {
    case ObjState::Takeable:
    case ObjState::Tappable:
      // A tap on an object that is still playing is dropped; AlwaysTappable enters below this test
      // and so answers even then.
      if (isPlaying(number)) break;
      [[fallthrough]];
    case ObjState::AlwaysTappable:
      gl_pParticle_Pos = object(number).position();
      ani_MoveObj_Touch(number);
      break;
    case ObjState::WantsItem:
      // The ring opens once the room has arrived.
      hand.onRingAskedFor();
      gl_iBgScroll_Mode = Mode::Inventory;
      moveBg_heroBy(false);
      break;
    case ObjState::WantsSwipe:
      if (!isPlaying(number)) openArrow();
      break;
    default: break;
  }
}

void StageLayer::openArrow() {
  gl_Hero_Action = Reaction::Cheer;
  gl_iBgScroll_Mode = Mode::Command;
  arrow_.draw_CommandUI();
  moveBg_heroBy(false);
}

void StageLayer::liftOverArrow(Vec2 point) {
  if (arrow_.staysOpenAfterLift(point)) return;
  // exchange() clears the success flag as it reads it, so one good swipe can't move the next
  // object too.
  closeArrow(std::exchange(gl_isCmdSuccess, false));
}

void StageLayer::closeArrow(bool obeyed) {
  gl_iBgScroll_Mode = Mode::FreePlay;
  hero.set_heroBaseAc();
  if (obeyed) ani_MoveObj(gl_iSelect_Obj);
  arrow_.init_CommandUI();
}

}  // namespace zibble
