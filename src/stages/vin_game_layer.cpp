/*
 * Plays a memory game: seven flowers shake, faster and faster, and the player has to tap the one
 * that shook last. The turn runs as a chain of delayed steps that after() hangs on the background
 * sprite, from _setQuestList through the shakes to _completeShowVinQuest, which opens the input
 * and starts the clock. A tap or the time-out closes the input and leads to the good or the bad
 * ending of the turn, which changes gameLevel by one, moves the needle and calls askAgain. At
 * winningLevel the screen turns white and exit_game hands control back through the scene globals.
 */
#include "stages/vin_game_layer.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace zibble {
namespace {

// Sprites and animations share these numbers. The six flowers take 9 to 14, right before the
// animations at 15, so a seventh flower would need the animations moved up.
enum Key {
  HelpBubble,
  HelpPicture,
  Hero,
  Gauge,
  Background,
  Ornament,
  VinBase,
  Vin,
  Needle,
  FirstFlower,
  // Animations
  HelpShakes = 15,
  HelpTap,
  FlowerSprout,
  FlowerGrow,
  FlowerIdle,
  ShakeStart,
  ShakeLoop,
  OpenStart,
  OpenWide,
  OpenPuff,
  OpenEnd,
  VinIdle,
  VinCatch,
  VinDrop,
  VinHit,
  HeroWatch,
  HeroThink,
  HeroWindUp,
  HeroThrow,
  HeroDrowsy,
  HeroAsleep,
  HeroFall,
  HeroLand,
  HeroStandUp,
};

constexpr int TimerAct = 1;  // tags the pending time-out

constexpr int flowerZ = 8;
constexpr int effectZ = 27;

// From the background's top-left corner.
constexpr auto flowerPoints =
    std::to_array<Vec2>({{180, 160}, {200, 340}, {340, 460}, {640, 460}, {780, 320}, {800, 180}});
constexpr int flowerCount = flowerPoints.size();
// One more than there are flowers, which is why one flower has to shake twice. shakeStart also
// depends on it: its frame time falls from 0.07 s to 0.01 s at the seventh shake, and an eighth
// would have none left.
constexpr int shakesPerTurn = 7;
constexpr int winningLevel = 7;
constexpr double answerSeconds = 3;
constexpr double quickening = 0.7;  // each wait between shakes against the one before

// The flowers, Vin and the gauge are drawn for the low-resolution phone, and doubled elsewhere.
constexpr Sheet phoneSheet(const char* path, int width, int height, int frames, int columns,
                           double delay, Vec2 offset = {}, bool restore = false) {
  return {path, width, height, frames, columns, delay, offset, restore, Cells::PhoneArt};
}

std::shared_ptr<Sprite> phoneArt(const char* path) {
  auto picture = Sprite::create(path);
  picture->setScale(isNotRetina ? 1 : 2);
  return picture;
}

constexpr Sheet heroWatch{"hero/all_char_p_surprise_back.png", 188, 288, 1, 1, 0.2};
constexpr Sheet vinIdle = phoneSheet("bg/s6_m/Ani_Vin_S6_2.png", 90, 94, 4, 4, 0.1, {}, true);
constexpr Sheet flowerSprout =
    phoneSheet("bg/s6_m/Ani_Vin_S6_6_1.png", 19, 32, 3, 3, 0.05, {0, 10});

struct AnimationRow {
  Key key;
  Sheet sheet;
};

// ShakeStart is not in this table because its speed changes with every shake, so _shakeFlower
// makes it each time.
constexpr auto animations = std::to_array<AnimationRow>({
    {HelpShakes, {"help/s6_help_1.png", 268, 260, 6, 6, 0.5}},
    {HelpTap, {"help/s6_help_2.png", 268, 260, 1, 1, 2.0}},
    {FlowerSprout, flowerSprout},
    {FlowerGrow, phoneSheet("bg/s6_m/Ani_Vin_S6_6_2.png", 51, 97, 7, 7, 0.1, {0, 10})},
    {FlowerIdle, phoneSheet("bg/s6_m/Ani_Vin_S6_7.png", 51, 76, 6, 6, 0.1)},
    {ShakeLoop, phoneSheet("bg/s6_m/Ani_Vin_S6_8_2.png", 71, 79, 2, 2, 0.05)},
    {OpenStart, phoneSheet("bg/s6_m/Ani_Vin_S6_9_1.png", 139, 116, 2, 2, 0.03)},
    {OpenWide, phoneSheet("bg/s6_m/Ani_Vin_S6_9_2.png", 139, 116, 5, 2, 0.05)},
    {OpenPuff, phoneSheet("bg/s6_m/Ani_Vin_S6_9_3.png", 139, 116, 4, 2, 0.1)},
    {OpenEnd, phoneSheet("bg/s6_m/Ani_Vin_S6_9_4.png", 139, 116, 2, 2, 0.02)},
    {VinIdle, vinIdle},
    {VinCatch, phoneSheet("bg/s6_m/Ani_Vin_S6_3_1.png", 113, 104, 9, 3, 0.15, {50, -192})},
    {VinDrop, phoneSheet("bg/s6_m/Ani_Vin_S6_3_2.png", 120, 30, 1, 1, 0.3, {30, -73})},
    {VinHit, phoneSheet("bg/s6_m/Ani_Vin_S6_4_2.png", 165, 94, 4, 2, 0.3, {-33.5, 1})},
    {HeroWatch, heroWatch},
    {HeroThink, {"bg/s6_m/Ani_P_S6_3.png", 154, 204, 7, 4, 0.2}},
    {HeroWindUp, {"bg/s6_m/Ani_P_S6_1_1.png", 124, 242, 2, 2, 0.02}},
    {HeroThrow, {"bg/s6_m/Ani_P_S6_1_2.png", 116, 242, 10, 5, 0.1}},
    {HeroDrowsy, {"bg/s6_m/Ani_P_S6_2_1.png", 158, 212, 6, 6, 0.15, {}, true}},
    {HeroAsleep, {"bg/s6_m/Ani_P_S6_2_2.png", 264, 252, 6, 3, 0.15, {80, 0}}},
    {HeroFall, {"bg/s6_m/Ani_P_S6_4_1.png", 160, 304, 2, 2, 0.2, {0, 60}, true}},
    {HeroLand, {"bg/s6_m/Ani_P_S6_4_2.png", 334, 130, 4, 2, 0.2, {-40, -46}, true}},
    {HeroStandUp, {"hero/all_char_p_standup.png", 218, 164, 11, 4, 0.18, {-38, 0}, true}},
});

// Each shake of a turn starts more briskly than the one before.
Sheet shakeStart(int shakesSoFar) {
  return phoneSheet("bg/s6_m/Ani_Vin_S6_8_1.png", 71, 79, 4, 4, 0.07 - 0.01 * shakesSoFar);
}

Rect firstCell(const Sheet& sheet) {
  return {0, 0, static_cast<double>(sheet.frameWidth), static_cast<double>(sheet.frameHeight)};
}

// The wait before a turn's first shake.
float speedOf(int level) { return static_cast<float>(2.0 - 0.15 * level); }

// The needle goes left as the level rises.
Action moveNeedle(int levels) {
  // The needle hangs on the gauge, which is drawn at double size except on the low-resolution
  // phone, so half the distance there covers the same part of it. One level is a seventh of the
  // way, and a negative count moves the needle back to the right.
  const double travel = ZQConvertSize(isNotRetina ? 240 : 120);
  return moveBy(1, {-travel * levels / winningLevel, 0});
}

}  // namespace

void VinGameLayer::onEnter() {
  setTouchMode(TouchMode::Single);
  // The background comes first because after() runs its steps on it. Vin needs both his base and
  // the idle animation, so he is made after the animations.
  _createVinGameBg();
  createAnimations();
  _createGameVin();
  _loadEffect();
  after(2, then(&VinGameLayer::_showHint));
}

void VinGameLayer::onExit() {
  audio().unloadEffect(pathOf(Sound::Timing));
  textures().purge();
}

Action VinGameLayer::then(void (VinGameLayer::*step)()) {
  return call([this, step] { (this->*step)(); });
}

void VinGameLayer::after(double seconds, const Action& action, int tag) {
  // All waiting steps live on this sprite, so stopping its actions in exit_game cancels whatever
  // is still pending. The tag lets the time-out be stopped by itself.
  sprite(Background).run(sequence(delay(seconds), action), tag);
}

// Scenery and help

void VinGameLayer::_createVinGameBg() {
  const auto add = [this](Key key, std::shared_ptr<Sprite> picture, Node& parent, Vec2 position) {
    imageDictionary.add(key, std::move(picture), parent).setPosition(position);
  };
  const Vec2 centre = gl_WinSize.centre();
  const Rect view{0, ZQConvertPoint(130), ZQConvertSize(512), ZQConvertSize(384)};

  add(Background, Sprite::create("bg/s6/s6_bg_1.png", view), *this, centre);
  add(Ornament, phoneArt("bg/s6/s6_bg_item_11.png"), sprite(Background), design(583, 206));
  add(VinBase, phoneArt("bg/s6_m/Ani_Vin_S6_4_1.png"), *this, centre + design(0, 160));
  add(Hero, Sprite::create(heroWatch.path, design(firstCell(heroWatch))), *this,
      centre - Vec2{0, ZQConvertSize(96)});
  add(Gauge, phoneArt("bg/s6_m/s6_gage_1.png"), *this, gl_WinSize.at({0.5, 1}) - design(0, 70));
  // The needle starts at the right end of the gauge, which stands for level 0, and a win takes it
  // the whole way to the left.
  add(Needle, Sprite::create("bg/s6_m/s6_gage_2.png"), sprite(Gauge),
      {sprite(Gauge).contentSize().width - 7, ZQConvertSize(9)});

  sprite(VinBase).texture().setSmooth(false);
  sprite(Hero).texture().setSmooth(false);
}

void VinGameLayer::createAnimations() {
  for (const auto& [key, sheet] : animations) imageDictionary.createAnimation_WQ(key, sheet);
}

// Vin is made anew after each of his reactions, which leave their last frame on him.
void VinGameLayer::_createGameVin() {
  imageDictionary.erase(Vin);
  const Rect cut = isNotRetina ? firstCell(vinIdle) : design(firstCell(vinIdle));
  Sprite& base = sprite(VinBase);
  Sprite& vin = imageDictionary.add(Vin, Sprite::create(vinIdle.path, cut), base);
  vin.texture().setSmooth(false);
  vin.setPosition(base.contentSize().centre() + Vec2{ZQConvertSize(0.3), ZQConvertSize(1.5)});
  vinIdles();
}

void VinGameLayer::vinIdles() { sprite(Vin).run(forever(sequence(clip(VinIdle), delay(1)))); }

void VinGameLayer::vinReacts(int key) {
  // The reaction replaces Vin himself at its end, so a reference to his sprite must not be kept
  // across it.
  sprite(Vin).run(sequence(clip(key), then(&VinGameLayer::_createGameVin)));
}

void VinGameLayer::_loadEffect() {
  const auto load = [this](const char* path) {
    auto effect = ParticleSystem::create(path);
    // The three effects are loaded once and kept silent, and each turn moves them into place and
    // restarts them.
    effect->stop();
    effect->setScale(isTablet() ? 2 : 1);
    addChild(effect, effectZ);
    return effect;
  };
  binFireEffect = load("effect/effect_bin_fire.plist");
  orangeFireEffect = load("effect/effect_orange_fire.plist");
  pollenEffect = load("effect/effect_flower02.plist");
}

void VinGameLayer::_showHint() {
  Sprite& bubble = imageDictionary.add(HelpBubble, Sprite::create("help/help_bg.png"), *this);
  bubble.setPosition(gl_WinSize.centre());
  Sprite& picture = imageDictionary.add(HelpPicture, Sprite::create("help/s6_help.png"), bubble);
  picture.setPosition(bubble.contentSize().centre());
  // The help film takes 0.5 + 3 + 1 + 2 = 6.5 s, and the game starts by itself when it is over.
  picture.run(sequence(delay(0.5), clip(HelpShakes), delay(1), clip(HelpTap),
                       then(&VinGameLayer::init_Game)));
}

void VinGameLayer::init_Game() {
  imageDictionary.removeSprite(HelpPicture);
  imageDictionary.removeSprite(HelpBubble);
  _createGameFlowers();
  _readyVinGame();
}

void VinGameLayer::_createGameFlowers() {
  Sprite& background = sprite(Background);
  for (int i = 0; i < flowerCount; ++i) {
    Sprite& flower =
        imageDictionary.add(FirstFlower + i, phoneArt(flowerSprout.path), background, flowerZ);
    flower.setPosition(convertPosition(background, flowerPoints.at(i), flower, Alignment::TopLeft));
    flower.setVisible(false);
    // The flowers come up half a second apart. The sixth starts at 2.5 s, ahead of the first
    // shake, which at level 0 comes after 1 + 2 = 3 s.
    flower.run(sequence(delay(0.5 * i), call([this, i] { _createFlowers(i); })));
  }
}

// The idle loop never stops: whatever is started after it shows in its place while it lasts.
void VinGameLayer::_createFlowers(int flower) {
  Sprite& plant = sprite(FirstFlower + flower);
  plant.run(forever(clip(FlowerIdle)));
  // It shows with its first frame, not with the whole sheet that it was made from.
  plant.run(
      sequence(call([&plant] { plant.setVisible(true); }), clip(FlowerSprout), clip(FlowerGrow)));
}

// Asking

void VinGameLayer::_readyVinGame() {
  _setQuestList();
  _startVinGame();
}

// The first turn waits a second longer than the others, for the flowers to grow.
void VinGameLayer::_startVinGame() {
  showInterval = speedOf(gameLevel);
  after(1, then(&VinGameLayer::_showVinGameQuestList));
}

void VinGameLayer::askAgain() {
  _setQuestList();
  showInterval = speedOf(gameLevel);
  _showVinGameQuestList();
}

// Every flower once and the last of them twice, in any order.
void VinGameLayer::_setQuestList() {
  std::vector<int> pool(shakesPerTurn);
  std::iota(pool.begin(), pool.end(), 0);
  questList.clear();
  while (!pool.empty()) {
    // Drawing without putting back gives each number from 0 to 6 once. Both 5 and 6 become flower
    // 5, so that flower shakes twice and is the answer in two of seven turns on average.
    const auto drawn = pool.begin() + randomBelow(static_cast<int>(pool.size()));
    questList.push_back(std::min(*drawn, flowerCount - 1));
    pool.erase(drawn);
  }
  // The last flower to shake is the one to tap.
  answerFlower = questList.back();
  questPos = 0;
}

void VinGameLayer::_showVinGameQuestList() {
  after(showInterval, then(&VinGameLayer::_showVinGameQuest));
}

void VinGameLayer::_showVinGameQuest() {
  if (questPos < shakesPerTurn) {
    // The shake reads questPos for its speed, so the counter moves on afterwards.
    _shakeFlower(questList.at(questPos));
    ++questPos;
    // At level 0 the waits are 2, 1.4, 0.98 s and so on, down to about 0.24 s before the seventh
    // shake, so the seven come within about 6.1 s. At level 6 the first wait is 1.1 s.
    showInterval = static_cast<float>(showInterval * quickening);
    _showVinGameQuestList();
  } else {
    sprite(Hero).run(clip(HeroThink));
    after(0.3, then(&VinGameLayer::_completeShowVinQuest));
  }
}

void VinGameLayer::_shakeFlower(int flower) {
  // The same key is used for a film of another speed, so the old one goes first.
  imageDictionary.erase(ShakeStart);
  const Action start = imageDictionary.createAnimation_WQ(ShakeStart, shakeStart(questPos));
  sprite(FirstFlower + flower).run(sequence(start, repeat(3, clip(ShakeLoop))));
}

void VinGameLayer::_completeShowVinQuest() {
  inputOpen = true;
  // The sound's number is kept so that closeInput can silence the ticking when the turn is
  // decided.
  gl_soundId = play_EffectSnd(Sound::Timing);
  _setTimeOut();
}

void VinGameLayer::_setTimeOut() {
  // Clears an earlier clock first, so that two time-outs cannot run side by side.
  _resetTimeOut();
  after(answerSeconds, then(&VinGameLayer::_failedNowQuest), TimerAct);
}

void VinGameLayer::_resetTimeOut() { sprite(Background).stopAction(TimerAct); }

// Answering

bool VinGameLayer::isTouchInside(const Sprite& target, const Touch& touch) const {
  const Rect background = sprite(Background).box();
  // The flowers are children of the background and their boxes are counted from its corner, so the
  // touch is moved into the same frame. With the corner at (10, 20), a touch at (110, 220) becomes
  // (100, 200). This holds as long as the background is not scaled.
  return target.box().contains(touch.location - Vec2{background.x, background.y});
}

std::optional<int> VinGameLayer::flowerUnder(const Touch& touch) const {
  for (int i = 0; i < flowerCount; ++i) {
    // Where two boxes overlap, the flower with the lower number gets the touch.
    if (isTouchInside(sprite(FirstFlower + i), touch)) return i;
  }
  return std::nullopt;
}

// A finger on a flower stops the clock for good, wherever it is lifted.
bool VinGameLayer::onTouchBegan(const Touch& touch) {
  if (!inputOpen || !flowerUnder(touch)) return false;
  fingerDown.insert(touch.finger);
  _resetTimeOut();
  return true;
}

void VinGameLayer::onTouchEnded(const Touch& touch) {
  if (!fingerDown.contains(touch.finger)) return;
  // What counts is the flower under the finger when it is lifted, so the player may still slide to
  // another one. Lifted beside the flowers it decides nothing, and the turn stays open without a
  // clock.
  if (const auto flower = flowerUnder(touch)) _checkQuestList(*flower);
}

void VinGameLayer::_checkQuestList(int flower) {
  if (flower == answerFlower) {
    _completeNowQuest();
  } else {
    _failedNowQuest();
  }
}

// A finger that is still down has had its chance, even if it stays until the next turn.
void VinGameLayer::closeInput() {
  audio().stopEffect(gl_soundId);
  inputOpen = false;
  // With the set empty, a second finger that is lifted later cannot judge the same turn again.
  fingerDown.clear();
}

// A right answer: the hero throws fire at the flower, and Vin feels it.

void VinGameLayer::_completeNowQuest() {
  closeInput();
  Sprite& hero = sprite(Hero);
  hero.run(sequence(clip(HeroWindUp), clip(HeroThrow)));

  const Sprite& flower = sprite(FirstFlower + answerFlower);
  const Vec2 target =
      flower.position() + Vec2{ZQConvertSize(30) - 60, -flower.contentSize().height / 2};
  binFireEffect->setPosition(hero.position() + Vec2{0, 50});
  binFireEffect->restart();
  // The fire leaves at 0.4 s, in the middle of the throw, and lands at 0.9 s. The target is copied
  // into the call, so the blaze starts exactly where the flight ended.
  binFireEffect->run(
      sequence(delay(0.4), moveTo(0.5, target), call([this, target] { _completeAni(target); })));
}

void VinGameLayer::_completeAni(Vec2 target) {
  play_EffectSnd(Sound::SkillRed);
  binFireEffect->stop();
  orangeFireEffect->setPosition(target);
  orangeFireEffect->restart();
  _shakeBg(6);
  vinReacts(VinHit);
  // The needle moves by steps and is not set from gameLevel, so every change of the level needs
  // its matching move. The level itself rises in _playCompleteNowQuest.
  sprite(Needle).run(sequence(delay(0.5), moveNeedle(1)));
  after(1, then(&VinGameLayer::_playCompleteNowQuest));
}

void VinGameLayer::_shakeBg(double distance) {
  const Vec2 left{-0.8 * distance, 0};
  const Vec2 down{0, -distance};
  // The moves go to fixed points worked out from the resting places, so nothing drifts over five
  // swings. The base is read here and must be at rest; its shaking takes 0.8 s and is over before
  // the next turn.
  const Vec2 base = sprite(VinBase).position();
  const Vec2 centre = gl_WinSize.centre();
  sprite(VinBase).run(repeat(5, sequence(moveTo(0.08, base + left), moveTo(0.08, base))));
  sprite(Background)
      .run(sequence(repeat(5, sequence(moveTo(0.1, centre + down), moveTo(0.1, centre + left))),
                    place(centre)));
}

void VinGameLayer::_playCompleteNowQuest() {
  // The level is raised before the test, so the seventh right answer wins at once and asks no
  // further question.
  if (++gameLevel < winningLevel) {
    play_EffectSnd(Sound::Increase);
    askAgain();
    return;
  }
  play_EffectSnd(Sound::Solve);
  _exitVinGame();
  const auto clearEffect = ParticleSystem::create("effect/effect_mini_clear.plist");
  addChild(clearEffect, effectZ).setPosition(gl_WinSize.centre());
}

// A wrong answer, or none: the right flower's pollen puts the hero to sleep, and Vin's leaves carry
// him off and drop him again.

void VinGameLayer::_failedNowQuest() {
  // Closed first, so that a late tap cannot count as an answer while the films run.
  closeInput();
  _showFlower(answerFlower);
  play_EffectSnd(Sound::FlowerOpen);
  after(0.3, then(&VinGameLayer::_pollenEffect));
  // He grows drowsy at 1 s, after the pollen at 0.3 s, and his two films of 0.9 s end at 2.8 s,
  // just before _playFailedNowQuest hides him at 3 s.
  sprite(Hero).run(sequence(delay(1), clip(HeroDrowsy), clip(HeroAsleep)));
  after(2.5, sound(Sound::Fall));
  after(3, then(&VinGameLayer::_playFailedNowQuest));
}

void VinGameLayer::_showFlower(int flower) {
  sprite(FirstFlower + flower)
      .run(sequence(clip(OpenStart), clip(OpenWide), repeat(3, clip(OpenPuff)), clip(OpenEnd)));
}

void VinGameLayer::_pollenEffect() {
  pollenEffect->setPosition(gl_WinSize.centre());
  pollenEffect->restart();
}

void VinGameLayer::_playFailedNowQuest() {
  sprite(Hero).setVisible(false);
  vinReacts(VinCatch);
  after(2, then(&VinGameLayer::_playFailedAnimation));
}

void VinGameLayer::_playFailedAnimation() {
  // At level 0 the needle is already at its right end and must not be pushed beyond it. The test
  // uses the old level, which _playFailedAnimation1 lowers after the hero's film, with the same
  // limit at 0.
  if (gameLevel > 0) {
    sprite(Needle).run(sequence(delay(1), moveNeedle(-1)));
    after(1, sound(Sound::Decrease));
  }
  play_EffectSnd(Sound::SkillBlue);
  vinReacts(VinDrop);
  // He shows with the first frame of his fall, not as he lay asleep.
  Sprite& hero = sprite(Hero);
  // The next turn hangs on the end of this film, so the hero is on his feet and watching before
  // the flowers shake again.
  hero.run(sequence(call([&hero] { hero.setVisible(true); }), clip(HeroFall), clip(HeroLand),
                    clip(HeroStandUp), clip(HeroWatch), delay(1),
                    then(&VinGameLayer::_playFailedAnimation1)));
}

void VinGameLayer::_playFailedAnimation1() {
  gameLevel = std::max(gameLevel - 1, 0);
  askAgain();
}

// The end

void VinGameLayer::_exitVinGame() {
  const Colour clearWhite{255, 255, 255, 0};
  // The layer starts fully transparent, turns white within a second and then ends the game.
  addChild(std::make_shared<ColourLayer>(clearWhite, gl_WinSize), effectZ)
      .run(sequence(fadeTo(1, opaque), delay(0.1), then(&VinGameLayer::exit_game)));
}

// The game stops moving here, though the stage host removes the layer later in this same frame.
void VinGameLayer::exit_game() {
  // cancel_game sets Vin idling again, so it has to come before the loops that stop every sprite.
  cancel_game();
  _resetTimeOut();
  for (int i = 0; i < flowerCount; ++i) sprite(FirstFlower + i).stopAllActions();
  for (const Key key : {VinBase, Vin, Needle, Hero, Background}) sprite(key).stopAllActions();
  gl_iScene_Step = ShaftStep::Plants;
  // Both globals are set last: the step that comes next, and the sign to the stage host that this
  // layer is finished.
  gl_iMove_Scene = SceneRequest::Finished;
}

void VinGameLayer::cancel_game() {
  closeInput();
  sprite(Hero).stopAllActions();
  // This also drops a reaction in progress, including its last step that would have made Vin anew,
  // so he goes back to idling on the present sprite.
  sprite(Vin).stopAllActions();
  vinIdles();
}

}  // namespace zibble
