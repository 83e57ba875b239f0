// The particle effects. Their textures are white with a grey rim, so that an emitter's colour
// tints them and they stand out on light and dark scenery alike.
#include "standin/catalogue.h"
#include "standin/emitter.h"

namespace standin {
namespace {

constexpr double endless = Emitter::endless;
constexpr Color rim = rgb(0xa8a0b4), dust = rgb(0xf3e6d0), ember = rgb(0xffd23c);

// The game frees some textures by name, so those are named for the first effect that uses them.
constexpr auto star = "effect_1.png", glint = "effect_2.png", puff = "effect_3.png";
constexpr auto dot = "effect_portal.png", ring = "effect_touch.png", petal = "effect_flower.png";
constexpr auto shard = "effect_ice.png", streak = "effect_rain.png", flake = "effect_snow.png";

void addTextures(Catalogue& add) {
  const auto texture = [&](const std::string& name, const std::function<Shape(Canvas)>& shape) {
    add.picture("effect/" + name, {48, 48},
                [shape](Canvas c) { shape(c.centre()).fill(white).stroke(rim, 2.5); });
  };
  texture(star, [](Canvas c) { return c.star(0, 0, 21, 10); });
  texture(glint, [](Canvas c) { return c.star(0, 0, 21, 7, 4); });
  texture(dot, [](Canvas c) { return c.circle(0, 0, 20); });
  texture(petal, [](Canvas c) { return c.path("M 0 -21 Q 24 6 0 21 Q -24 6 0 -21 Z"); });
  texture(shard, [](Canvas c) { return c.poly({{2, -21}, {13, 4}, {-2, 21}, {-11, 0}}); });
  texture(streak, [](Canvas c) { return c.oval(0, 0, 2.5, 21); });
  texture(flake, [](Canvas c) { return c.star(0, 0, 21, 10, 6); });
  texture(puff, [](Canvas c) {
    return c.path(
        "M -12 -9 C -10 -24 10 -24 12 -10 C 25 -8 24 10 13 10 C 10 23 -9 23 -12 11 "
        "C -24 10 -25 -7 -12 -9 Z");
  });
  add.picture(std::string("effect/") + ring, {96, 96},
              [](Canvas c) { c.centre().circle(0, 0, 42).stroke(rim, 9).stroke(white, 5); });
}

void addEffect(Catalogue& add, const std::string& name, const Emitter& emitter) {
  add.filePerSet("effect/effect_" + name + ".plist",
                 [emitter](const auto& file, double scale) { writeEmitter(file, emitter, scale); });
}

// Flies apart in all directions, about `reach` far.
Emitter burst(const char* texture, Color color, double reach, double size) {
  constexpr double life = 0.55;
  return {.texture = texture,
          .count = 60,
          .duration = 0.16,
          .life = {life, 0.1},
          .area = {10, 10},
          .speed = {reach / life, 0.4 * reach / life},
          .fromSize = {size, size / 4},
          .toSize = {size / 4},
          .spin = 240,
          .from = color,
          .to = color.lighter().alpha(0.6)};
}

// Billows up from the ground. The game turns it to suit a wall or a ceiling.
Emitter billow(Color color, double width, double size, double duration) {
  return {.texture = puff,
          .count = 40,
          .duration = duration,
          .life = {0.55, 0.15},
          .area = {width / 2, 6},
          .angle = {90, 80},
          .speed = {2.6 * size, size},
          .fromSize = {0.7 * size, size / 5},
          .toSize = {1.3 * size, size / 4},
          .spin = 120,
          .from = color,
          .to = color.alpha(0)};
}

// Thrown up, to fall again.
Emitter spray(const char* texture, Color color, double speed, double size) {
  return {.texture = texture,
          .count = 60,
          .duration = 0.25,
          .life = {0.7, 0.15},
          .area = {30, 10},
          .angle = {90, 50},
          .speed = {speed, speed / 3},
          .gravity = {0, -2.6 * speed},
          .fromSize = {size, size / 3},
          .toSize = {size / 2},
          .spin = 360,
          .from = color,
          .to = color.alpha(0.5)};
}

// Drifts up from a strip of the given width.
Emitter motes(Color color, double width, int count, double duration) {
  return {.texture = glint,
          .count = count,
          .duration = duration,
          .life = {1.3, 0.3},
          .area = {width / 2, 10},
          .angle = {90, 8},
          .speed = {80, 30},
          .fromSize = {28, 8},
          .toSize = {8},
          .spin = 180,
          .from = color,
          .to = color.alpha(0.4)};
}

Emitter flames(double size, double duration, double angle = 90) {
  return {.texture = puff,
          .count = 40,
          .duration = duration,
          .life = {0.5, 0.15},
          .area = {0.6 * size, 0.6 * size},
          .angle = {angle, 14},
          .speed = {3.5 * size, size},
          .fromSize = {size, size / 4},
          .toSize = {size / 5},
          .spin = 180,
          .from = ember,
          .to = red.alpha(0.7)};
}

// Spirals in on the emitter.
Emitter swirl(Color color, double radius, double duration) {
  return {.texture = glint,
          .count = 36,
          .duration = duration,
          .life = {0.7, 0.1},
          .orbit = Emitter::Orbit{{radius, radius / 6}, 8, {260, 50}},
          .fromSize = {34, 8},
          .toSize = {12},
          .spin = 180,
          .from = color,
          .to = color.lighter(0.5)};
}

void addCommonEffects(Catalogue& add) {
  addEffect(add, "1", burst(star, gold, 110, 38));
  addEffect(add, "2", burst(glint, yellow.lighter(), 90, 40));
  addEffect(add, "3", billow(dust, 70, 40, 0.16));
  addEffect(add, "4", billow(dust, 150, 56, 0.35));
  addEffect(add, "portal", motes(rgb(0x6fe3e8), 110, 34, endless));
  addEffect(add, "touch",
            {.texture = ring,
             .count = 24,
             .duration = 0.05,
             .life = {0.4, 0.05},
             .fromSize = {20},
             .toSize = {90, 25},
             .from = violet.lighter(),
             .to = violet.alpha(0)});
}

// Some stages never take these away, so each ends by itself.
void addSkillEffects(Catalogue& add) {
  addEffect(add, "red", flames(48, 0.5));
  addEffect(add, "orange", burst(star, orange, 130, 44));
  addEffect(add, "green", spray(petal, green, 340, 34));
  addEffect(add, "zibble", swirl(violet, 120, 1));
  addEffect(add, "skillnone", billow(stone, 30, 34, 0.12));
}

void addStageEffects(Catalogue& add) {
  addEffect(add, "cloud", billow(white, 200, 64, 0.5));
  addEffect(add, "flower", spray(petal, pink, 380, 30));
  addEffect(add, "ice", spray(shard, water.lighter(0.5), 420, 46));
  addEffect(add, "sand", spray(dot, wood.lighter(), 320, 14));
  addEffect(add, "hole", swirl(rgb(0x6fe3e8), 100, 0.8));
  addEffect(add, "bridge", motes(gold, 220, 36, 0.7));
  addEffect(add, "orange_spot", motes(orange, 70, 16, endless));
  // The game turns this one a quarter to the left, which makes it burn upward.
  addEffect(add, "fire", flames(60, 1.8, 0));
  addEffect(add, "orange_fire", burst(puff, orange, 90, 46));
}

// A tablet shows the fireball and the pollen at twice their size.
void addMemoryGameEffects(Catalogue& add) {
  addEffect(add, "bin_fire", flames(26, endless));
  addEffect(add, "flower02",
            {.texture = dot,
             .count = 60,
             .duration = 1.2,
             .life = {1.4, 0.2},
             .area = {150, 50},
             .angle = {270, 70},
             .speed = {50, 25},
             .gravity = {0, -110},
             .fromSize = {12, 4},
             .toSize = {8},
             .from = yellow,
             .to = gold.alpha(0.4)});
  Emitter confetti = burst(star, rgb(0xffd090), 380, 56);
  confetti.duration = 0.8;
  confetti.colorVariance = {0, 0.3, 0.5, 0};
  addEffect(add, "mini_clear", confetti);
}

// Sized for a phone, whose window is 960 by 640 of these pixels; a tablet shows 512 by 384 of them.
void addWeather(Catalogue& add) {
  // Starts above the middle of the window, 100 over its top on a phone.
  addEffect(add, "rain",
            {.texture = streak,
             .count = 150,
             .duration = endless,
             .life = {1.1},
             .area = {580, 40},
             .angle = {264},
             .speed = {760, 60},
             .fromSize = {36, 8},
             .toSize = {36, 8},
             .tilt = 6,
             .from = blue,
             .to = water});
  // Starts at the right edge of the window, near its top, and the wind carries it across.
  addEffect(add, "snow",
            {.texture = flake,
             .count = 150,
             .duration = endless,
             .life = {2.2, 0.3},
             .area = {720, 300},
             .angle = {208, 12},
             .speed = {300, 70},
             .fromSize = {16, 5},
             .toSize = {20, 5},
             .spin = 240,
             .from = water.lighter(0.85),
             .to = water.lighter(0.7).alpha(0.6)});
}

}  // namespace

void addParticles(Catalogue& add) {
  addTextures(add);
  addCommonEffects(add);
  addSkillEffects(add);
  addStageEffects(add);
  addMemoryGameEffects(add);
  addWeather(add);
}

}  // namespace standin
