/*
 * Turns the shared earthquake flags into looping pulses of edge pictures. onEnter builds the
 * sprites and starts a per-frame check; that check rebuilds the pulses when the touches have
 * changed during a quake, and parks everything when the quake is over. A rebuild starts by parking
 * too, so old loops don't pile up.
 */
#include "host/earthquake_layer.h"

#include <algorithm>

namespace zibble {
namespace {

constexpr const char* sidePicture = "effect/effect_earthquake1.png";
constexpr const char* topPicture = "effect/effect_earthquake2.png";
constexpr int pulseZ = 27;
constexpr int waves = 2;
constexpr double reach = 100;  // design units

}  // namespace

void EarthQuakeLayer::onEnter() {
  create_bgEffect();
  everyFrame_.schedule();
}

void EarthQuakeLayer::create_bgEffect() {
  for (int wave = 0; wave < waves; ++wave) {
    Sprite& left = addChild(Sprite::create(sidePicture), pulseZ);
    Sprite& right = addChild(Sprite::create(sidePicture), pulseZ);
    Sprite& bottom = addChild(Sprite::create(topPicture), pulseZ);
    Sprite& top = addChild(Sprite::create(topPicture), pulseZ);
    right.setFlipX(true);
    bottom.setFlipY(true);

    const auto [width, height] = gl_WinSize;
    const Vec2 side = left.contentSize().centre();
    const Vec2 bar = top.contentSize().centre();
    const Vec2 pastRight{width + side.x, side.y};
    edgeSprites.push_back({&left, wave, {-side.x, side.y}, {0, side.y}, design(reach, 0)});
    edgeSprites.push_back({&right, wave, pastRight, pastRight, design(-reach, 0)});
    edgeSprites.push_back({&bottom, wave, {bar.x, -bar.y}, {bar.x, 0}, design(0, reach)});
    edgeSprites.push_back(
        {&top, wave, {bar.x, height + bar.y}, {bar.x, height}, design(0, -reach)});
  }
  park();
}

void EarthQuakeLayer::vEarthquakeProc() {
  if (gl_isEarthquake && gl_isTouchChange && !gl_isBgMove) {
    earthquake_bgEffect();
    // Consumed here, so that the loops are rebuilt once per change and not started over in each
    // frame.
    gl_isTouchChange = false;
    parked = false;
  } else if (!gl_isEarthquake && !parked) {
    park();
  }
}

void EarthQuakeLayer::earthquake_bgEffect() {
  park();
  if (!gl_isEarthquake_Success) return;

  const auto fingers = std::ranges::count(gl_isTouches, true);
  for (const EdgeSprite& edge : edgeSprites) {
    // With one finger the count is 1 and wave 0 runs alone; with two both run, and a third adds
    // nothing.
    if (edge.wave >= fingers) continue;
    const Action pulse =
        sequence(together(fadeOut(0.8), moveBy(0.8, edge.inward), scaleTo(1.0, 0.5)),
                 place(edge.restart), scaleTo(0.001, 1));
    const Action rest = delay(0.4);
    // A round is about 1.0 s of pulse and 0.4 s of rest. The second wave rests first, so it trails
    // the first by 0.4 s.
    edge.sprite->run(forever(edge.wave == 0 ? sequence(pulse, rest) : sequence(rest, pulse)));
  }
}

void EarthQuakeLayer::park() {
  for (const EdgeSprite& edge : edgeSprites) {
    edge.sprite->stopAllActions();
    edge.sprite->setPosition(edge.berth);
  }
  parked = true;
}

}  // namespace zibble
