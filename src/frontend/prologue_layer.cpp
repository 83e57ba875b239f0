/*
 * Lays out all the story's pictures at the start, transparent, and lets a timed action on each
 * bring it in and out. Those times all count from the moment the layer is entered, and nothing
 * else links them, so moving one event means adjusting the others by hand. The strip's own action
 * pans it and then adds and removes rain and snow. The title comes last and asks for the end of
 * the prologue.
 */
#include "frontend/prologue_layer.h"

#include <string>
#include <utility>

namespace zibble {
namespace {

// A story picture's key is the number in its file's name.
enum Key { Strip, InRain, InSnow, Asleep, OpenPod, Star, ClosedPod, Title };

constexpr Colour white{255, 255, 255};

// The strip is a cut of its picture, shown at twice its size on all but the low-resolution phone.
double stripScale() { return isNotRetina ? 1 : 2; }

// The second cut is half the first in each direction, and stripScale() makes up for it by
// doubling.
Rect stripCut() {
  return isNotRetina ? Rect{0, 50, 869, 220} : Rect{0, 25, 434, 110} * ZQConvertSize(1);
}

// The window in the strip's own measure.
Size windowInStrip() { return gl_WinSize / stripScale(); }

// The start is a wait from the beginning: appearance(7, 0.5, 1.5, 1) begins to show at 7 seconds
// and is gone at 10.
Action appearance(double start, double fadeInSeconds, double stay, double fadeOutSeconds) {
  return sequence(delay(start), fadeIn(fadeInSeconds), delay(stay), fadeOut(fadeOutSeconds));
}

}  // namespace

void PrologueLayer::onEnter() {
  createPrologue();
  ani_PrologueAc();
}

void PrologueLayer::createPrologue() {
  // With the sound off the story starts no music, and whatever played before stays paused.
  if (gl_isSoundOff) {
    startMusic("Sound/BGM/bgm_prologue.ogg");
  } else {
    audio().pauseMusic();
    applyEffectsVolume();
  }
  addChild(std::make_shared<ColourLayer>(white, gl_WinSize));

  Sprite& strip =
      imageDictionary.add(Strip, Sprite::create("cutscene/cut_bg_3.png", stripCut()), *this);
  strip.setAnchor({0, 0.5});
  strip.setPosition(gl_WinSize.at({0, 0.5}));
  strip.setScale(stripScale());
  strip.texture().setSmooth(false);
  createPictures(strip);

  Sprite& title = imageDictionary.add(Title, Sprite::create("menu/intro_title.png"), *this, 1);
  title.setPosition(gl_WinSize.centre());
  title.setOpacity(0);
}

void PrologueLayer::createPictures(Sprite& strip) {
  const auto add = [&](Key key, Vec2 position, Vec2 anchor = {}, int z = 0) -> Sprite& {
    const std::string path = "cutscene/cut_obj_prol_" + std::to_string(key) + ".png";
    Sprite& picture = imageDictionary.add(key, Sprite::create(path), strip, z);
    picture.setAnchor(anchor);
    picture.setPosition(position);
    picture.setOpacity(0);
    return picture;
  };

  // The pictures are children of the strip and scaled with it, so the window has to be measured in
  // the strip's units: 480 points at scale 2 are 240 here.
  const double width = windowInStrip().width;
  add(InRain, {width / 2, -20});
  add(InSnow, {width / 2, 0});
  add(Star, {width, strip.contentSize().height});
  // Both pods stand with the middle of their foot under the sleeper's centre, so one can replace
  // the other without a jump. The closed one lies on top.
  const Vec2 foot{add(Asleep, {width * 2 / 5, -10}).box().centre().x, 0};
  add(OpenPod, foot, {0.5, 0});
  add(ClosedPod, foot, {0.5, 0}, 1);
}

void PrologueLayer::ani_PrologueAc() {
  // One spell takes 4.5 seconds, half a second of it before anything falls.
  const auto spellOf = [this](Weather weather) {
    return sequence(delay(0.5), call([this, weather] { draw_effect(weather); }), delay(4),
                    call([this] { remove_effect(); }));
  };
  const auto play = [this](Key key, const Action& action) {
    imageDictionary.sprite(key).run(action);
  };

  // The pan ends at 1 + 2 x 3 = 7 seconds, with the strip back where it began. Rain then falls
  // from 7.5 to 11.5 and snow from 12 to 16, when the star starts to appear.
  play(Strip, sequence(delay(1), thereAndBack(moveBy(3, design(-714, 0))), spellOf(Weather::Rain),
                       spellOf(Weather::Snow)));
  play(InRain, appearance(7, 0.5, 1.5, 1));
  play(InSnow, appearance(12, 0.5, 1.5, 1));
  play(Star, sequence(delay(16), fadeIn(1)));
  play(Asleep, appearance(18, 1, 2, 2));
  // Begins to fade at 18 + 1 + 4 = 23 seconds, just as the closed pod fades in over the same 0.3
  // seconds.
  play(OpenPod, appearance(18, 1, 4, 0.3));
  play(ClosedPod, appearance(23, 0.3, 3, 2));
  // The request goes out at 30.5 seconds, after the closed pod has gone at 28.3.
  play(Title, sequence(delay(26), fadeIn(2), delay(2.5), call(moveToScene1)));
}

void PrologueLayer::draw_effect(Weather weather) {
  Sprite& strip = imageDictionary.sprite(Strip);
  const bool rain = weather == Weather::Rain;
  // There is room for one effect only, so each must be removed before the next is drawn. The order
  // of the spells ensures it.
  falling_ = &strip.addChild(
      ParticleSystem::create(rain ? "effect/effect_rain.plist" : "effect/effect_snow.plist"), 1);
  falling_->setPosition(rain ? windowInStrip().at({0.5, 1})
                             : Vec2{windowInStrip().width, strip.contentSize().height});
  if (isPhone() && !isNotRetina) falling_->setScale(0.5);
}

void PrologueLayer::remove_effect() {
  // The effect has to be there still to name its texture, so this comes before the removal.
  falling_->dropTextureFromCache();
  std::exchange(falling_, nullptr)->remove();
}

void PrologueLayer::moveToScene1() { gl_iMove_Scene = SceneRequest::Finished; }

}  // namespace zibble
