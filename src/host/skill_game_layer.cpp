/*
 * Runs a tapping game against a shrinking marble whose scale serves as the clock. Entering the
 * scene lays out the ring, starts the animations and schedules vMainProc, which looks for a win or
 * a loss 30 times a second. Taps only animate a marble and set its bit in hitFlags; the verdict is
 * left to vMainProc. Either result ends in _stopSkillAnimation, which freezes the sprites, stops
 * the checks and requests the removal of the layer.
 */
#include "host/skill_game_layer.h"

namespace zibble {
namespace {

constexpr double bigScale = 3.5;
constexpr int bigOpacity = 127;
constexpr double refereeInterval = 1.0 / 30;  // seconds between its looks at the marbles

// The seconds that the player has.
double duration() {
  switch (gl_iGame_Stage) {
    case caveStage: return 5.0;
    case towerStage: return 3.0;
    case shaftStage: return 2.9;
    default: return 2.6;
  }
}

}  // namespace

void SkillGameLayer::onEnter() {
  setTouchMode(TouchMode::Single);
  gl_isSkillSuccess = false;
  centre = gl_WinSize.centre();
  // The positions must exist before createSkillImg sends the marbles to them, and the sprites
  // before the referee's first look.
  ringPos = ring::slots(centre, ring::mostSlots);
  createSkillImg();
  referee_.schedule(refereeInterval);
}

void SkillGameLayer::onExit() {
  audio().unloadEffect(pathOf(Sound::Timing));
  audio().unloadEffect(pathOf(Sound::TimingTouch));
  textures().purge();
}

void SkillGameLayer::createSkillImg() {
  const auto addMarble = [this] {
    return &addChild(Sprite::create(ring::marblePicture(gl_iGet_Skill)));
  };
  bigMarble_ = addMarble();
  bigMarble_->setPosition(centre);
  bigMarble_->setOpacity(bigOpacity);
  bigMarble_->setScale(bigScale);
  bigMarble_->run(scaleTo(duration(), 0));
  gl_soundId = play_EffectSnd(Sound::Timing);

  for (Sprite*& marble : marbles_) marble = addMarble();
  flash_ = addMarble();
  flash_->setVisible(false);
  Ani_draw_List();
}

void SkillGameLayer::init_All() {
  for (Sprite* marble : marbles_) ring::gather(*marble, centre);
}

void SkillGameLayer::Ani_draw_List() {
  init_All();
  for (int i = 0; i < ring::mostSlots; ++i) marbles_[i]->run(ring::springTo(ringPos[i]));
}

std::optional<int> SkillGameLayer::marbleUnder(const Touch& touch) const {
  for (int i = 0; i < ring::mostSlots; ++i) {
    if (ring::isTouchInside(*marbles_[i], touch)) return i;
  }
  return std::nullopt;
}

bool SkillGameLayer::onTouchBegan(const Touch& touch) {
  // A touch on the large marble is claimed too, though onTouchEnded does nothing with it unless a
  // small marble lies under the finger when it lifts.
  return !gl_isSubMenu && (marbleUnder(touch) || ring::isTouchInside(*bigMarble_, touch));
}

void SkillGameLayer::onTouchEnded(const Touch& touch) {
  const auto marble = marbleUnder(touch);
  if (!marble) return;
  play_EffectSnd(Sound::TimingTouch);
  Ani_hide_List(*marble);
  // Keeps the marble busy for at least this long, whatever its spin takes.
  marbles_[*marble]->run(delay(0.6));
  _checkSkillGame(*marble);
}

void SkillGameLayer::Ani_hide_List(int marble) {
  flash_->setVisible(true);
  flash_->setPosition(ringPos[marble]);
  flash_->run(ring::flash());
  // The spin starts after 0.2 seconds and lasts 0.5, so a marble is busy for about 0.7 seconds
  // after its tap. In the cave's 5 seconds, a last tap at 4.2 finishes in time and one at 4.4 does
  // not.
  marbles_[marble]->run(sequence(delay(0.2), ring::spinAway(0.5)));
}

void SkillGameLayer::_checkSkillGame(int marble) {
  // A repeated tap must not change iLastNum, which names the marble that completed the set and
  // whose actions are awaited.
  if (hitFlags[marble]) return;
  hitFlags.set(marble);
  iLastNum = marble;
}

// The last marble has to be gone before the time is up. If it is still spinning then, both results
// are written, and the stage heeds only the miss.
void SkillGameLayer::vMainProc() {
  if (bigMarble_->scale() <= 0) {
    gl_iBgScroll_Mode = Mode::FreePlay;
    gl_Hero_Action = Reaction::Miss;
    _stopSkillAnimation();
  }
  const bool allHit = hitFlags.all();
  // After a miss the actions have just been stopped, so with all the marbles hit this test passes
  // in the same call.
  if (allHit && !marbles_[iLastNum]->hasActions()) {
    gl_isSkillSuccess = true;
    _stopSkillAnimation();
  }
}

void SkillGameLayer::_stopSkillAnimation() {
  for (const auto& sprite : children()) sprite->stopAllActions();
  // The actions are stopped first, since one still running could change the scale again.
  for (Sprite* marble : marbles_) marble->setScale(0);
  _exitSkillGame();
}

void SkillGameLayer::_exitSkillGame() {
  referee_.unschedule();
  gl_iDel_Layer = Overlay::SkillGame;
  audio().stopEffect(gl_soundId);
}

}  // namespace zibble
