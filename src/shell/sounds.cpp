/*
 * Finds the audio file of a sound effect, plays it, and keeps music and effects in step with the
 * saved sound switch. An effect goes from enum value to file name to path to the player, either at
 * once or as a step of an action. The switch works on the two kinds of sound differently: music is
 * paused and resumed, while effects have their volume set to zero or full. Since gl_isSoundOff is
 * true when the sound is on, the tests here read the opposite of its name.
 */
#include "shell/sounds.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/require.h"
#include "shell/game_state.h"

namespace zibble {
namespace {

// The switch has no default, so a compiler that warns of unhandled enumerators can point out a new
// sound that lacks a name. A value outside the enum ends in fail.
const char* fileName(Sound effect) {
  switch (effect) {
    case Sound::Push: return "1_push";
    case Sound::Slide: return "1_slide";
    case Sound::Crack: return "1_wakeup";
    case Sound::Cloud: return "2_cloud";
    case Sound::Flight: return "17_light";
    case Sound::FlowerOpen: return "3_flower_open";
    case Sound::WaterDrop: return "3_water_drop";
    case Sound::Bubble: return "4_bubble";
    case Sound::Ice: return "4_ice";
    case Sound::HoleAppear: return "5_hole_appear";
    case Sound::Jump: return "5_jump";
    case Sound::Dig: return "6_dig";
    case Sound::HoleFall: return "6_hall_fall";
    case Sound::Tunnel: return "6_tunnel";
    case Sound::VinAppear: return "6_vin_appear";
    case Sound::VinFall: return "6_vin_fall";
    case Sound::Bridge: return "7_bridge";
    case Sound::BridgeSlide: return "7_bridge_slide";
    case Sound::Decrease: return "c_decrease";
    case Sound::Increase: return "c_increase";
    case Sound::Earthquake: return "c_earthquake";
    case Sound::Trip: return "c_earthquake_zibble_fall";
    case Sound::Fall: return "c_fall";
    case Sound::Poke: return "c_fall_zibble_touch";
    case Sound::WakeUp: return "c_wakeup";
    case Sound::MenuButton: return "c_menu_button";
    case Sound::Timing: return "c_timing";
    case Sound::TimingTouch: return "c_minigame_timing_touch";
    case Sound::Miss: return "c_miss";
    case Sound::ObjectAppear: return "c_object_appear";
    case Sound::ObjectDisappear: return "c_object_disappear";
    case Sound::SkillBlue: return "c_skill_blue";
    case Sound::SkillGreen: return "c_skill_green";
    case Sound::SkillOrange: return "c_skill_orange";
    case Sound::SkillRed: return "c_skill_red";
    case Sound::SkillZibble: return "c_skill_zibble";
    case Sound::Solve: return "c_solve";
    case Sound::Surprise: return "c_surprise";
    case Sound::Wow: return "c_wow";
    case Sound::Dance: return "c_wait_dance";
    case Sound::BodySpring: return "c_zibble_bodyspring";
    case Sound::UiTouch: return "c_ui_obj_touch";
    case Sound::UiEmpty: return "c_ui_obj_empty_touch";
  }
  fail("no such sound");
}

}  // namespace

std::string pathOf(Sound effect) { return effectPath(fileName(effect)); }

// For example, Sound::Push has the name 1_push, which becomes Sound/Effect/1_push.ogg.
std::string effectPath(std::string_view name) {
  return std::string("Sound/Effect/").append(name) + ".ogg";
}

SoundId play_EffectSnd(Sound effect) { return audio().playEffect(pathOf(effect)); }

Action sound(Sound effect) {
  // The effect is captured by value because the step runs after this function has returned.
  return call([effect] { play_EffectSnd(effect); });
}

void flipSoundSwitch() {
  gl_isSoundOff = !gl_isSoundOff;
  // The flag is already flipped here, so this tests the new state.
  if (gl_isSoundOff) {
    audio().resumeMusic();
  } else {
    audio().pauseMusic();
  }
}

void applyEffectsVolume() { audio().setEffectsVolume(gl_isSoundOff ? 1.0 : 0.0); }

void startMusic(const std::string& path) {
  // The track is started even with the sound off, because flipSoundSwitch only resumes music and
  // needs a track to resume.
  audio().playMusic(path);
  if (!gl_isSoundOff) audio().pauseMusic();
  applyEffectsVolume();
}

}  // namespace zibble
