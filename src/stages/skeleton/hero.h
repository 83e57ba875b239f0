// Zibble in a stage: he idles, gets bored, answers taps and plays the reactions that the stage asks
// for in gl_Hero_Action. His sheets are large, so each is loaded when it is needed and let go as
// soon as he does something else.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "stages/skeleton/scenery.h"

namespace zibble {

class Hero {
 public:
  // `specialIdle` may give a loop to play in place of the usual idling.
  Hero(Node& layer, const HeroPlan& plan, ImageDictionary& images,
       std::function<std::optional<Action>()> specialIdle);

  void createHeroBaseAc(Node& parent);

  Sprite& sprite() const { return images_.sprite(plan_.heroKey); }
  // Where he can be tapped, in the room.
  Rect box() const;
  bool isTouchInside_Hero(Vec2 pointInRoom) const { return box().contains(pointInRoom); }

  // His animations, as steps for a sequence.
  Action clip(Clip which);
  Action clip(Clip which, int times) { return repeat(times, clip(which)); }
  Action bigWow() { return sequence(clip(Clip::BigWow1), clip(Clip::BigWow2)); }
  Action idle() const { return images_.animation(plan_.heroIdleKey); }

  // He drops what he is doing and plays `action`; no reaction interrupts it. `then` comes in its
  // last step, when he is free again.
  RunningAction& perform(const Action& action, std::function<void()> then, int tag = noTag);
  void stopAllActions_hero();
  // Back to idling.
  void set_heroBaseAc();

  // Plays the reaction that is asked for, if any, unless he is in a sequence.
  void heroResponseAc();
  // His answer to a tap while he idles.
  void heroTouchRandomAc();
  // A tap, on him or beside him, while he lies on the floor. True for the one that wakes him.
  bool pokeWhileDown(Vec2 pointInRoom);
  void forgetPokes() { heroTouchCount = 0; }

 private:
  Action createHeroAc(const ClipRow& row);
  ClipRow rowOf(Clip which) const;
  void removeDic();
  void heroWaitAc();
  void react(const Action& action);
  void absorbColour();
  Action randomAnswer();
  void touch_heroAc(int shivers);

  const HeroPlan& plan_;
  ImageDictionary& images_;
  std::function<std::optional<Action>()> specialIdle_;
  Procedure boredom_;
  std::vector<int> builtKeys_;
  int heroTouchCount = 0;
};

}  // namespace zibble
