/*
 * Keeps one hand sprite in the room and moves it from lesson to lesson. create() must come first,
 * since the other methods fetch the sprite and the tapping animation by key. The step in
 * gl_iTutorial_Step is shared with the ring: it moves on to the lesson's ring steps when the ring
 * is asked for, and back to the room step when the ring closes with nothing chosen.
 */
#include "stages/skeleton/tutorial_hand.h"

#include <algorithm>

#include "engine/require.h"

namespace zibble {
namespace {

constexpr Sheet tapping{"help/tutorial.png", 158, 164, 2, 2, 0.2};
constexpr Vec2 fingertip{0.3, 0.7};

}  // namespace

void TutorialHand::create() const {
  if (plan_.tutorialHandKey == noKey) return;
  const Rect cut = design(firstCell(tapping));
  Sprite& hand = images_.add(plan_.tutorialHandKey, Sprite::create(tapping.path, cut),
                             scenery_.room(), effectZ);
  // With the anchor at the fingertip, setPosition() puts the tip, not the middle of the hand, on
  // the target.
  hand.setAnchor(fingertip);
  hand.setOpacity(0);
  images_.createAnimation_WQ(tapKey(), tapping);
}

void TutorialHand::set_Tutorial(Tutorial step) const {
  const auto lesson = std::ranges::find(plan_.lessons, step, &Lesson::roomStep);
  require(lesson != plan_.lessons.end(), "the stage has no lesson for this step");
  const Vec2 shift = sprite().contentSize().at({lesson->shiftInHandWidths, 0});
  set_Tutorial(step, scenery_.centreOf(scenery_.keyOf(lesson->object)) + shift);
}

void TutorialHand::set_Tutorial(Tutorial step, Vec2 point) const {
  sprite().setPosition(point);
  demonstrate(step, images_.animation(tapKey()));
}

void TutorialHand::demonstrate(Tutorial step, const Action& gesture) const {
  gl_iTutorial_Step = step;
  // Without this the last gesture or a fade would go on beneath the new one.
  sprite().stopAllActions();
  sprite().setOpacity(opaque);
  sprite().run(forever(gesture));
}

void TutorialHand::hide_Tutorial(Sprite& hint) const {
  hint.stopAllActions();
  if (hint.opacity() > 0) hint.run(fadeOut(plan_.fadeSeconds));
}

void TutorialHand::retire() const {
  gl_iTutorial_Step = Tutorial::Over;
  images_.removeSprite(plan_.tutorialHandKey);
}

void TutorialHand::onRingAskedFor() const {
  for (const Lesson& lesson : plan_.lessons) {
    if (gl_iSelect_Obj == lesson.object && gl_iTutorial_Step == lesson.roomStep &&
        holdsSkill(lesson.needs)) {
      hide_Tutorial();
      gl_iTutorial_Step = lesson.firstRingStep;
    }
  }
}

void TutorialHand::onRingClosed() const {
  if (gl_iInven_Select_Item != noItem) return;
  for (const Lesson& lesson : plan_.lessons) {
    // Compares by order, so a lesson's ring steps must lie in one run of Tutorial values.
    if (gl_iTutorial_Step >= lesson.firstRingStep && gl_iTutorial_Step <= lesson.lastRingStep &&
        (lesson.handsBackFromAnyObject || gl_iSelect_Obj == lesson.object) &&
        holdsSkill(lesson.needs)) {
      return set_Tutorial(lesson.roomStep);
    }
  }
}

}  // namespace zibble
