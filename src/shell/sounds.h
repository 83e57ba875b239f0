// The game's sound effects, by name.
#pragma once

#include <string>
#include <string_view>

#include "engine/action.h"
#include "engine/platform.h"
#include "shell/codes.h"

namespace zibble {

enum class Sound {
  Push,
  Slide,
  Crack,
  Cloud,
  Flight,
  FlowerOpen,
  WaterDrop,
  Bubble,
  Ice,
  HoleAppear,
  Jump,
  Dig,
  HoleFall,
  Tunnel,
  VinAppear,
  VinFall,
  Bridge,
  BridgeSlide,
  Decrease,
  Increase,
  Earthquake,
  Trip,
  Fall,
  Poke,
  WakeUp,
  MenuButton,
  Timing,
  TimingTouch,
  Miss,
  ObjectAppear,
  ObjectDisappear,
  SkillBlue,
  SkillGreen,
  SkillOrange,
  SkillRed,
  SkillZibble,
  Solve,
  Surprise,
  Wow,
  Dance,
  BodySpring,
  UiTouch,
  UiEmpty,
};

std::string pathOf(Sound effect);
// The same for an effect given by the name of its file, without folder or ending.
std::string effectPath(std::string_view name);

// Plays an effect once: now, or as a step of a sequence.
SoundId play_EffectSnd(Sound effect);
Action sound(Sound effect);

// Switches the sound on or off. The music follows at once; the effects are left to the caller.
void flipSoundSwitch();
// Effects are at full volume while the sound is on, and silent while it is off.
void applyEffectsVolume();
// Starts a looping track and applies the sound switch. With the sound off the track waits, paused,
// for it to be switched on.
void startMusic(const std::string& path);

}  // namespace zibble
