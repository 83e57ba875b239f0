/*
 * Builds particle emitters from table rows and keeps them in emitters_ by effect id, so that they
 * can be restarted many times between creation and removal. A row either lists its own places or
 * follows gl_pParticle_Pos, which callers set beforehand. The failed skill effect is the one that
 * a timer here takes away again.
 */
#include "stages/skeleton/effects.h"

#include <algorithm>

#include "engine/require.h"

namespace zibble {
namespace {

constexpr double failedSkillSeconds = 0.5;

const std::vector<EffectRow>& commonRows() {
  static const std::vector<EffectRow> rows = {
      {Effect::Vanish, "effect/effect_1.plist"},
      {Effect::Sparkle, "effect/effect_2.plist"},
      {.id = Effect::Ripple, .description = "effect/effect_touch.plist", .parent = onLayer},
      {Effect::Dust, "effect/effect_3.plist"},
      {Effect::Sand, "effect/effect_sand.plist"},
      {Effect::FailedSkill, "effect/effect_skillnone.plist"},
      {.id = Effect::Red, .description = "effect/effect_red.plist", .sound = Sound::SkillRed},
      {.id = Effect::Orange,
       .description = "effect/effect_orange.plist",
       .sound = Sound::SkillOrange},
      {.id = Effect::Green, .description = "effect/effect_green.plist", .sound = Sound::SkillGreen},
      {Effect::Zibble, "effect/effect_zibble.plist"},
  };
  return rows;
}

}  // namespace

Effects::Effects(Node& layer, const std::vector<EffectRow>& ownRows, const Scenery& scenery)
    : ownRows_(ownRows),
      scenery_(scenery),
      failedSkillTimer_(layer, [this] { remove_effect_skillNone(); }) {}

const EffectRow& Effects::rowOf(Effect id) const {
  // The stage's own rows are searched first, so a stage can replace a common effect by listing the
  // same id.
  for (const auto* rows : {&ownRows_, &commonRows()}) {
    const auto found = std::ranges::find(*rows, id, &EffectRow::id);
    if (found != rows->end()) return *found;
  }
  fail("the stage does not list this effect");
}

void Effects::create_effect(Effect id) {
  auto& emitters = emitters_[id];
  for (const auto& earlier : emitters) earlier->removeWhenBurntOut();
  emitters.clear();

  const EffectRow& row = rowOf(id);
  // A row with places gets one emitter for each position they give, a row without gets a single
  // one. If the places give no position, the list stays empty and find returns null.
  for (const Vec2 position : row.places ? row.places(scenery_) : std::vector{gl_pParticle_Pos}) {
    const auto& emitter = emitters.emplace_back(ParticleSystem::create(row.description));
    emitter->setPosition(position);
    emitter->setScale(row.scale);
    emitter->setRotation(row.rotation);
    if (row.endless) emitter->makeEndless();
    emitter->stop();
    scenery_.parent(row.parent).addChild(emitter, row.z);
  }
}

void Effects::draw_effect(Effect id) {
  if (!find(id)) return;
  const EffectRow& row = rowOf(id);
  if (row.sound) play_EffectSnd(*row.sound);
  for (const auto& emitter : emitters_[id]) {
    // The position is read again at each draw, so an effect without places appears where
    // gl_pParticle_Pos is now, not where it was at creation.
    if (!row.places) emitter->setPosition(gl_pParticle_Pos);
    emitter->restart();
  }
}

void Effects::remove_effect(Effect id) {
  for (const auto& emitter : emitters_[id]) {
    emitter->dropTextureFromCache();
    // The row is looked up inside the loop, so removing an id that has no emitters never reaches
    // the failure in rowOf.
    if (rowOf(id).outlastsRemoval) {
      emitter->removeWhenBurntOut();
    } else {
      emitter->remove();
    }
  }
  emitters_[id].clear();
}

void Effects::show(Effect id) {
  create_effect(id);
  draw_effect(id);
}

ParticleSystem* Effects::find(Effect id) {
  const auto& emitters = emitters_[id];
  return emitters.empty() ? nullptr : emitters.front().get();
}

Action Effects::create(Effect id) {
  // The work waits until the step runs, so the places and gl_pParticle_Pos are read then and not
  // when the sequence is built.
  return call([this, id] { create_effect(id); });
}

Action Effects::draw(Effect id) {
  return call([this, id] { draw_effect(id); });
}

Action Effects::remove(Effect id) {
  return call([this, id] { remove_effect(id); });
}

void Effects::ripple(Vec2 pointInWindow) {
  // The Ripple emitter must have been created before the first touch. It is moved directly, which
  // leaves gl_pParticle_Pos alone for the other effects.
  ParticleSystem* touchEffect = find(Effect::Ripple);
  touchEffect->setPosition(pointInWindow);
  touchEffect->restart();
}

void Effects::ani_SkillEffect(Skill skill) {
  // Skill and Effect must list the colours in the same order, Effect without gaps from Red: a
  // skill of value 2 shows the effect two after Red.
  show(static_cast<Effect>(static_cast<int>(Effect::Red) + static_cast<int>(skill)));
}

void Effects::showFailedSkill() {
  show(Effect::FailedSkill);
  failedSkillTimer_.schedule(failedSkillSeconds);
}

void Effects::remove_effect_skillNone() {
  failedSkillTimer_.unschedule();
  remove_effect(Effect::FailedSkill);
  // The selection is cleared along with the effect, half a second after showFailedSkill, not at
  // once.
  gl_iInven_Select_Skill = Skill::None;
}

}  // namespace zibble
