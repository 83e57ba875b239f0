/*
 * Takes the hero from a bracing pose to a check of two finger flags, and from there back to idling
 * or into a fall that leaves him lying. The static counters keep the flags in gl_isTouches up to
 * date as fingers come and go.
 */
#include "stages/skeleton/earthquake_response.h"

#include <algorithm>

namespace zibble {
namespace {

void countFingers(TouchSet touches, bool down) {
  for (std::size_t i = 0; i < touches.size(); ++i) {
    // Finds the first flag not yet in the wanted state, so a press with all flags set, or a lift
    // with none set, changes no flag.
    auto* const flag = std::ranges::find(gl_isTouches, !down);
    if (flag != gl_isTouches.end()) *flag = down;
  }
  gl_isTouchChange = true;
}

}  // namespace

void EarthquakeResponse::countFingersDown(TouchSet touches) { countFingers(touches, true); }

void EarthquakeResponse::countFingersUp(TouchSet touches) { countFingers(touches, false); }

void EarthquakeResponse::earthquake_heroAc() {
  gl_soundId = play_EffectSnd(Sound::Earthquake);
  hero_.stopAllActions_hero();
  gl_iBgScroll_Mode = Mode::FingerCount;
  hero_.sprite().run(sequence(hero_.clip(Clip::Brace, 2), call([this] { check_earthquake(); })));
}

void EarthquakeResponse::check_earthquake() {
  gl_isEarthquake_Success = gl_isTouches[0] && gl_isTouches[1];
  if (gl_isEarthquake_Success) {
    // The host hands play back when its shake ends.
    hero_.set_heroBaseAc();
    audio().stopEffect(gl_soundId);
  } else {
    faild_earthquake_heroAc();
  }
  gl_isTouches = {};
  gl_isTouchChange = true;
}

void EarthquakeResponse::faild_earthquake_heroAc() {
  hero_.perform(
      sequence(hero_.clip(Clip::Brace, 2),
               together(sequence(delay(0.45), sound(Sound::Trip)), hero_.clip(Clip::Trip)),
               hero_.clip(Clip::Loll)),
      set_wakeUpMode);
}

void EarthquakeResponse::standUp_heroAc() {
  hero_.perform(
      sequence(hero_.clip(Clip::Shiver, 2),
               together(sequence(delay(1.0), sound(Sound::WakeUp)), hero_.clip(Clip::StandUp))),
      [this] {
        hero_.set_heroBaseAc();
        set_wakeUpMode();
        onStoodUp_();
      });
}

void EarthquakeResponse::set_wakeUpMode() {
  if (gl_isEarthquake) audio().stopEffect(gl_soundId);
  gl_isEarthquake = false;
  // The end of a fall turns another mode, such as FingerCount, into HeroDown; the end of standing
  // up finds HeroDown and turns it into FreePlay.
  gl_iBgScroll_Mode = gl_iBgScroll_Mode == Mode::HeroDown ? Mode::FreePlay : Mode::HeroDown;
}

void EarthquakeResponse::breakOff() {
  if (gl_isEarthquake) audio().stopEffect(gl_soundId);
  // With the count back at 0, the next fall takes its full number of pokes again.
  hero_.forgetPokes();
  hero_.set_heroBaseAc();
}

}  // namespace zibble
