// How each stage is won. A walkthrough is a function that is asked in free play, again and again,
// for the next move. It answers from the game's state alone and remembers nothing, because a move
// may come to nothing and anything else may have been touched meanwhile. Earthquakes, events and
// the timing game are not its concern.
#pragma once

#include <algorithm>
#include <span>

#include "stages/skeleton/stage_layer.h"

namespace support {

struct Move {
  enum class Kind { Wait, Tap, Swipe, UseItem, UseSkill, TapHero, DragTo };

  static Move wait() { return {}; }
  static Move tap(int object) { return {Kind::Tap, object}; }
  static Move swipe(int object) { return {Kind::Swipe, object}; }
  static Move useItem(int object, int item) { return {Kind::UseItem, object, item}; }
  static Move useSkill(int object, zibble::Skill skill) {
    return {.kind = Kind::UseSkill, .object = object, .skill = skill};
  }
  static Move tapHero() { return {Kind::TapHero}; }
  // Drags the room towards this value of gl_pBgScroll.
  static Move dragTo(engine::Vec2 offset) { return {.kind = Kind::DragTo, .offset = offset}; }

  Kind kind = Kind::Wait;
  int object = zibble::noObject;
  int item = zibble::noItem;
  zibble::Skill skill = zibble::Skill::None;
  engine::Vec2 offset;
};

// A stage's file defines one of these, which makes its function known to the player.
class Walkthrough {
 public:
  using NextMove = Move (*)(const zibble::StageLayer& stage);

  Walkthrough(int stage, NextMove nextMove) : Walkthrough(stage, {}, nextMove) {}
  Walkthrough(int stage, zibble::ShaftStep step, NextMove nextMove);

  // Throws if the stage being played has no walkthrough.
  static Move consult(const zibble::StageLayer& stage);
};

inline zibble::ObjState stateOf(int object) { return zibble::gl_iObj_State.at(object); }
inline bool isDone(int object) { return stateOf(object) == zibble::ObjState::Done; }

inline std::span<const int> itemsHeld() {
  return std::span(zibble::gl_iInven_Item).first(zibble::gl_iInvenItem_Cnt);
}
inline bool holdsItem(int item) { return std::ranges::count(itemsHeld(), item) > 0; }

}  // namespace support
