// A stage's particle effects, by id. An effect is created stopped, drawn as often as it is wanted,
// and removed. Drawing or removing one that is not there does nothing.
#pragma once

#include <map>
#include <vector>

#include "stages/skeleton/scenery.h"

namespace zibble {

class Effects {
 public:
  Effects(Node& layer, const std::vector<EffectRow>& ownRows, const Scenery& scenery);

  // An earlier effect of the same id is left to burn out.
  void create_effect(Effect id);
  void draw_effect(Effect id);
  void remove_effect(Effect id);
  // Creates an effect and draws it.
  void show(Effect id);
  // The effect's emitter, or null.
  ParticleSystem* find(Effect id);

  // The same, as steps for a sequence.
  Action create(Effect id);
  Action draw(Effect id);
  Action remove(Effect id);

  void ripple(Vec2 pointInWindow);
  // The two answers to a skill, at gl_pParticle_Pos.
  void ani_SkillEffect(Skill skill);
  void showFailedSkill();

 private:
  const EffectRow& rowOf(Effect id) const;
  void remove_effect_skillNone();

  const std::vector<EffectRow>& ownRows_;
  const Scenery& scenery_;
  std::map<Effect, std::vector<std::shared_ptr<ParticleSystem>>> emitters_;
  Procedure failedSkillTimer_;
};

}  // namespace zibble
