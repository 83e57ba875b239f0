/*
 * Plays the hero's animations on one sprite, with an idle loop as the state he returns to.
 * Whatever starts a new animation first stops the old one and lets go of the clips built so far.
 * What runs through perform sets isHeroAc_ing, which keeps reactions and taps out until it ends;
 * what runs through react leaves it clear, so a newer request in gl_Hero_Action can replace it.
 */
#include "stages/skeleton/hero.h"

#include <algorithm>
#include <utility>

#include "engine/require.h"

namespace zibble {
namespace {

constexpr const char* idleSheet = "hero/all_char_p_wait_1.png";
constexpr Size idleCell{108, 216};
constexpr double secondsBetweenBlinks = 3;
constexpr double secondsUntilBored = 10;
constexpr int answersToATap = 6;
constexpr int pokesToWake = 3;

bool isOneOf(const std::vector<int>& missions) {
  return std::ranges::count(missions, gl_iMission) > 0;
}

bool isAtLeisure() {
  return !gl_isEarthquake && gl_iBgScroll_Mode != Mode::HeroDown && !isHeroAc_ing;
}

}  // namespace

Hero::Hero(Node& layer, const HeroPlan& plan, ImageDictionary& images,
           std::function<std::optional<Action>()> specialIdle)
    : plan_(plan),
      images_(images),
      specialIdle_(std::move(specialIdle)),
      boredom_(layer, [this] { heroWaitAc(); }) {}

void Hero::createHeroBaseAc(Node& parent) {
  const Rect cut = design(Rect{0, 0, idleCell.width, idleCell.height});
  Sprite& hero = images_.add(plan_.heroKey, Sprite::create(idleSheet, cut), parent, heroZ);
  hero.setAnchor({0.5, 0});
  hero.setPosition(gl_pHero_Pos);
  hero.setScale(plan_.scale);
  hero.setRotation(plan_.rotation);
  hero.setOpacity(plan_.opacity);
  images_.createAnimation(plan_.heroIdleKey, idleSheet, idleCell, {0, 1, 2, 0}, 0.1);
}

Rect Hero::box() const {
  const Vec2 feet = sprite().position();
  const auto [width, height] = sprite().scaledSize();
  if (plan_.stance == Stance::Floor) return sprite().box();
  const double left = plan_.stance == Stance::LeftWall ? feet.x : feet.x - height;
  // On a wall he lies sideways, so height and width change places around his feet. With feet at
  // (500, 300) and a scaled size of 108 by 216, the left wall gives a box from (500, 246), the
  // other from (284, 246), both 216 wide and 108 high.
  return {left, feet.y - width / 2, height, width};
}

Action Hero::clip(Clip which) { return createHeroAc(rowOf(which)); }

ClipRow Hero::rowOf(Clip which) const {
  const auto listed = std::ranges::find(plan_.clips, which, &ClipRow::clip);
  if (listed != plan_.clips.end()) return *listed;

  const auto after = [which](Clip first) {
    return static_cast<int>(which) - static_cast<int>(first);
  };
  // Clips without a row get their key from their place in the enum, so the order of Clip matters:
  // with a heroWaitKey of 10, the clip two after Wait gets 12. The same holds for the earthquake
  // clips, counted from Brace.
  if (which <= Clip::Nothing) return {plan_.heroWaitKey + after(Clip::Wait), which};
  require(which <= Clip::StandUp && plan_.earthquakeKey != noKey,
          "the stage does not list this clip");
  return {plan_.earthquakeKey + after(Clip::Brace), which};
}

Action Hero::createHeroAc(const ClipRow& row) {
  gl_iHero_playAc = row.key;
  builtKeys_.push_back(row.key);
  Sheet sheet = sheetOf(row.clip);
  sheet.delay = row.delay.value_or(sheet.delay);
  return images_.createAnimation_WQ(row.key, sheet);
}

// An action that is about to run keeps its own sheets alive.
void Hero::removeDic() {
  for (const int key : builtKeys_) images_.erase(key);
  builtKeys_.clear();
  gl_iHero_playAc = 0;
  textures().purge();
}

void Hero::stopAllActions_hero() {
  sprite().stopAllActions();
  isHeroAc_ing = false;
  // A key of 0 means that no clip was built since the last clean-up, which spares a needless
  // purge. The idle animation is not in builtKeys_ and so survives.
  if (gl_iHero_playAc != 0) removeDic();
}

RunningAction& Hero::perform(const Action& action, std::function<void()> then, int tag) {
  stopAllActions_hero();
  // At once and not in the first step, or a reaction could cut in between.
  isHeroAc_ing = true;
  // The flag is cleared before `then` runs, so that `then` can call perform again without its new
  // flag being wiped.
  return sprite().run(sequence(action, call([] { isHeroAc_ing = false; }), call(std::move(then))),
                      tag);
}

void Hero::set_heroBaseAc() {
  gl_Hero_Action = Reaction::Idle;
  stopAllActions_hero();
  boredom_.unschedule();
  // Undoes the flip of absorbColour in case something cut it short before its own flip back.
  sprite().setFlipX(false);
  if (const auto special = specialIdle_()) {
    sprite().run(forever(*special));
  } else {
    sprite().run(forever(sequence(idle(), delay(secondsBetweenBlinks))));
    // Boredom is timed only for the usual idling; a special idle loop plays on without it.
    boredom_.schedule(secondsUntilBored);
  }
}

// If he is not at leisure or the mission is not listed, the timer stays on and he tries again
// later. During a reaction it is stopped instead, and set_heroBaseAc starts it anew.
void Hero::heroWaitAc() {
  if (isAtLeisure() && isOneOf(plan_.waitsIn)) {
    gl_Hero_Action = Reaction::Idle;
    boredom_.unschedule();
    stopAllActions_hero();
    sprite().run(forever(clip(Clip::Wait)));
  } else if (gl_Hero_Action == Reaction::Busy) {
    boredom_.unschedule();
  }
}

void Hero::heroResponseAc() {
  // Relies on Idle and Busy coming before all real requests in Reaction.
  if (gl_Hero_Action <= Reaction::Busy || isHeroAc_ing) return;
  boredom_.unschedule();
  // Busy marks the request as taken, so later calls do not start it again. It lasts until
  // set_heroBaseAc puts Idle back, unless a new request overwrites it.
  switch (std::exchange(gl_Hero_Action, Reaction::Busy)) {
    case Reaction::Surprise:
      play_EffectSnd(Sound::Surprise);
      return react(clip(Clip::SurpriseDown));
    case Reaction::Wow:
      if (!plan_.silentWow) play_EffectSnd(Sound::Wow);
      return react(clip(Clip::Wow));
    case Reaction::Cheer:  // until the arrow closes
      return react(forever(clip(Clip::Cheer)));
    case Reaction::BigWow:
      play_EffectSnd(Sound::Solve);
      perform(bigWow(), [this] { set_heroBaseAc(); });
      return;
    case Reaction::Eat:
      play_EffectSnd(Sound::ObjectDisappear);
      return react(sequence(clip(Clip::SurpriseDown), clip(Clip::Eat)));
    case Reaction::Miss: play_EffectSnd(Sound::Miss); return react(clip(Clip::Nothing));
    case Reaction::Absorb: return absorbColour();
    case Reaction::Idle:
    case Reaction::Busy: return;
  }
}

// Unlike what he performs, this gives way to the next reaction.
void Hero::react(const Action& action) {
  stopAllActions_hero();
  sprite().run(sequence(action, call([this] { set_heroBaseAc(); })));
}

void Hero::absorbColour() {
  if (plan_.turnsToAbsorb) sprite().setFlipX(true);
  react(sequence(clip(Clip::Skill1), clip(Clip::Skill2), together(clip(Clip::Eat), flipX(false)),
                 idle()));
}

void Hero::heroTouchRandomAc() {
  // isAtLeisure alone would let a tap cut off a reaction, since react does not set isHeroAc_ing;
  // hence the test for Idle.
  if (!isAtLeisure() || !isOneOf(plan_.answersTapsIn) || gl_Hero_Action != Reaction::Idle) return;
  boredom_.unschedule();
  perform(randomAnswer(), [this] { set_heroBaseAc(); });
}

Action Hero::randomAnswer() {
  switch (randomBelow(answersToATap)) {
    case 0: return clip(Clip::Touch1);
    case 1: return sequence(clip(Clip::Touch2), clip(Clip::Touch2End));
    case 2: return clip(Clip::Touch3, 3);
    case 3:
      if (plan_.springSoundsTwice) play_EffectSnd(Sound::BodySpring);
      return together(clip(Clip::Touch4), sequence(delay(0.75), sound(Sound::BodySpring)));
    case 4: return clip(Clip::Touch5, 2);
    default: play_EffectSnd(Sound::Dance); return clip(Clip::Touch6);
  }
}

bool Hero::pokeWhileDown(Vec2 pointInRoom) {
  if (isHeroAc_ing) return false;
  if (!isTouchInside_Hero(pointInRoom)) {
    touch_heroAc(1);
    return false;
  }
  play_EffectSnd(Sound::Poke);
  // Only taps on him count, and a tap beside him does not reset the count. The first two make him
  // shiver, and the third resets the count and returns true. Taps during a shiver are ignored.
  if (++heroTouchCount < pokesToWake) {
    touch_heroAc(2);
    return false;
  }
  forgetPokes();
  return true;
}

void Hero::touch_heroAc(int shivers) {
  // The end frees the clips but does not go back to idling, so he stays down for the next poke.
  perform(sequence(clip(Clip::Shiver, shivers), clip(Clip::Loll)), [this] { removeDic(); });
}

}  // namespace zibble
