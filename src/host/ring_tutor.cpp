/*
 * Moves a tapping hand between the ring's two buttons and the slots of its open list. The current
 * lesson lives in the shared gl_iTutorial_Step, which the ring's open and close events advance or
 * turn back. set_Tutorial stores a step and restarts the hand at its target, while hide_Tutorial
 * fades the hand and leaves the step as it is. The slot positions are read through a reference, so
 * the ring has to fill its list before it reports that the list is open.
 */
#include "host/ring_tutor.h"

#include <optional>

#include "host/ring.h"

namespace zibble {
namespace {

enum Key { Hand = 33, TapAnimation = 34 };

constexpr const char* handSheet = "help/tutorial.png";
constexpr Size handCell{158, 164};
constexpr Vec2 fingertip{0.3, 0.7};

// The first stage teaches items, with this one. The cave teaches colours.
constexpr int taughtItem = 2;

// The step that points at the colour won in this stage, once it is won. Not for the cave.
std::optional<Tutorial> newColourStep() {
  if (gl_iGame_Stage == towerStage && holdsSkill(Skill::Orange)) return Tutorial::PickOrange;
  if (gl_iGame_Stage == shaftStage && holdsSkill(Skill::Green)) return Tutorial::PickGreen;
  return std::nullopt;
}

bool at(Tutorial step) { return gl_iTutorial_Step == step; }

}  // namespace

bool RingTutor::isWanted() {
  if (gl_iGame_Stage == firstStage) return at(Tutorial::OpenItems);
  if (gl_iGame_Stage == caveStage) {
    return at(Tutorial::OpenSkills) || at(Tutorial::OpenSkillsForRed);
  }
  // An empty optional counts as false, so later stages want the hand only once their new colour is
  // held.
  return at(Tutorial::OpenSkills) && newColourStep();
}

// Keeps a reference to slotPos, not a copy, so the vector must outlive this object.
RingTutor::RingTutor(Node& ring, int z, const std::vector<Vec2>& slotPos) : slotPos_(slotPos) {
  Ani_draw_Help(ring, z);
}

void RingTutor::Ani_draw_Help(Node& ring, int z) {
  const Rect cut = design(Rect{0, 0, handCell.width, handCell.height});
  // The hand has to be in the dictionary before set_Tutorial looks it up. Its anchor is the
  // fingertip, so a position set later is the point that the finger touches.
  imageDictionary.add(Hand, Sprite::create(handSheet, cut), ring, z).setAnchor(fingertip);
  imageDictionary.createAnimation(TapAnimation, handSheet, handCell, {0, 1}, 0.2);
  set_Tutorial(gl_iTutorial_Step);
}

void RingTutor::skillsOpened() {
  if (at(Tutorial::OpenItems)) {
    // The wrong list is open. The step stays at OpenItems, so listClosed can bring the hand back
    // to the same button.
    hide_Tutorial();
  } else if (at(Tutorial::OpenSkills)) {
    // In the tower with orange held this gives PickOrange; in the cave there is no new colour
    // step, so it gives PickOwnColour.
    set_Tutorial(newColourStep().value_or(Tutorial::PickOwnColour));
  } else if ((at(Tutorial::OpenSkillsForRed) || at(Tutorial::PickRed)) && holdsSkill(Skill::Red)) {
    set_Tutorial(Tutorial::PickRed);
  }
}

void RingTutor::itemsOpened() {
  if (at(Tutorial::OpenItems)) {
    set_Tutorial(Tutorial::PickItem);
  } else if (at(Tutorial::OpenSkills)) {
    hide_Tutorial();
  }
}

void RingTutor::listClosed() {
  if (gl_iGame_Stage == firstStage) {
    set_Tutorial(Tutorial::OpenItems);
  } else if (gl_iGame_Stage == caveStage) {
    if (at(Tutorial::OpenSkills) || at(Tutorial::PickOwnColour)) set_Tutorial(Tutorial::OpenSkills);
    if (at(Tutorial::PickRed)) set_Tutorial(Tutorial::OpenSkillsForRed);
  } else if (gl_iTutorial_Step == newColourStep()) {
    set_Tutorial(Tutorial::OpenSkills);
  }
}

void RingTutor::set_Tutorial(Tutorial step) {
  gl_iTutorial_Step = step;
  Sprite& hand = imageDictionary.sprite(Hand);
  // Undoes the fade of hide_Tutorial, which may have left the hand invisible.
  hand.setOpacity(opaque);
  hand.stopAllActions();
  hand.setPosition(targetOf(step));
  hand.run(forever(imageDictionary.animation(TapAnimation)));
}

void RingTutor::hide_Tutorial() {
  Sprite& hand = imageDictionary.sprite(Hand);
  hand.stopAllActions();
  hand.run(fadeOut(0.4));
}

// Where the hand is, if the step gives it nothing to point at.
Vec2 RingTutor::targetOf(Tutorial step) const {
  const Vec2 here = imageDictionary.sprite(Hand).position();
  // A list with too few entries leaves the hand where it is instead of reading past the end.
  const auto slot = [&](std::size_t i) { return i < slotPos_.size() ? slotPos_[i] : here; };
  switch (step) {
    case Tutorial::OpenItems: return gl_pInvenPos + design(ring::radius, 0);
    case Tutorial::PickItem:
      // The taught item is looked for in the first two entries only, and the hand stays put if
      // neither holds it.
      if (gl_iInven_Item[0] == taughtItem) return slot(0);
      return gl_iInven_Item[1] == taughtItem ? slot(1) : here;
    case Tutorial::OpenSkills:
    case Tutorial::OpenSkillsForRed: return gl_pInvenPos - design(ring::radius, 0);
    case Tutorial::PickOwnColour: return slot(0);
    case Tutorial::PickRed: return slot(1);
    case Tutorial::PickOrange: return slot(2);
    case Tutorial::PickGreen: return slot(3);
    default: return here;
  }
}

}  // namespace zibble
