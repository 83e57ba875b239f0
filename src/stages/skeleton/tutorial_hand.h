// The hand that shows a newcomer what to touch next in the room. For the steps that happen inside
// the inventory ring it hands over to the ring's own hand, through gl_iTutorial_Step.
#pragma once

#include "stages/skeleton/scenery.h"

namespace zibble {

class TutorialHand {
 public:
  TutorialHand(const TutorialPlan& plan, ImageDictionary& images, const Scenery& scenery)
      : plan_(plan), images_(images), scenery_(scenery) {}

  void create() const;
  Sprite& sprite() const { return images_.sprite(plan_.tutorialHandKey); }

  // Goes to a step, and taps on the object of that step's lesson, or at a point of the room.
  void set_Tutorial(Tutorial step) const;
  void set_Tutorial(Tutorial step, Vec2 point) const;
  // Goes to a step, and repeats a gesture of the stage's own.
  void demonstrate(Tutorial step, const Action& gesture) const;
  // Fades the hand, or another hint, out. One that is transparent stays so.
  void hide_Tutorial() const { hide_Tutorial(sprite()); }
  void hide_Tutorial(Sprite& hint) const;
  // The tutorial is over, and the hand goes for good.
  void retire() const;

  void onRingAskedFor() const;
  void onRingClosed() const;

 private:
  int tapKey() const { return plan_.tutorialHandKey + 1; }

  const TutorialPlan& plan_;
  ImageDictionary& images_;
  const Scenery& scenery_;
};

}  // namespace zibble
