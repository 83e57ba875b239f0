#include "frontend/ending_layer.h"

#include <array>

#include "frontend/placing.h"

namespace zibble {
namespace {

enum Key { Title = 33, FirstCredit = 34, SpeedButton = 39 };

// The speed button hurries the roll, and these fades while they last. Each runs under a tag of
// its own.
constexpr int rollTag = 0;
struct Fade {
  Key key;
  int tag;
};
constexpr std::array fades{Fade{Title, 1}, Fade{FirstCredit, 2}, Fade{SpeedButton, 3}};
constexpr double fadeSeconds = 3;
constexpr double fastSpeed = 4;

constexpr Colour clearSky{138, 224, 255, 0};
// Between the title's window at the top of the strip and the logo's at the bottom, in design units.
constexpr double creditsHeight = 2430;

}  // namespace

void EndingLayer::onEnter() {
  if (!gl_isCredit) return;
  createCredit();
  ani_Credit();
}

void EndingLayer::onExit() { gl_isCredit = false; }

void EndingLayer::createCredit() {
  setTouchMode(TouchMode::Single);

  const Vec2 rise{0, ZQConvertPoint(creditsHeight) + gl_WinSize.height};
  strip_ = &addChild(
      std::make_shared<ColourLayer>(clearSky, Size{gl_WinSize.width, rise.y + gl_WinSize.height}));
  strip_->setPosition(-rise);

  Sprite& title = imageDictionary.add(Title, Sprite::create("menu/intro_title.png"), *strip_, 1);
  title.setPosition(rise + gl_WinSize.centre());
  createNames({title.position().x, title.box().y + ZQConvertPoint(34)});
  addCentred(*strip_, "developerCredit/logo.png", gl_WinSize.centre(), 1);

  Sprite& button = imageDictionary.add(SpeedButton, Sprite::create("ui/ui_faster.png"), *this, 1);
  button.setPosition(gl_WinSize.at({1, 0}) + button.contentSize().at({-0.5, 0.5}));
}

// The first picture hangs from `top`, and each of the others from the one before.
void EndingLayer::createNames(Vec2 top) {
  Sprite& first =
      imageDictionary.add(FirstCredit, Sprite::create("developerCredit/credit_2.png"), *strip_, 1);
  first.setAnchor({0.5, 1});
  first.setPosition(top);

  const struct {
    const char* picture;
    int z;
  } below[] = {{"developerCredit/credit_1.png", 0},
               {"developerCredit/credit.png", 1},
               {"developerCredit/credit_3.png", 1}};
  Vec2 corner;
  for (const auto& [picture, z] : below) {
    Sprite& names = first.addChild(Sprite::create(picture), z);
    corner.y -= names.contentSize().height;
    names.setAnchor({0, 0});
    names.setPosition(corner);
  }
}

void EndingLayer::ani_Credit() {
  strip_->run(
      sequence(fadeIn(fadeSeconds), delay(1), moveTo(50, {0, 0}), delay(3), call(moveToMenu)),
      rollTag);
  for (const auto& [key, tag] : fades) {
    imageDictionary.sprite(key).setOpacity(0);
    imageDictionary.sprite(key).run(fadeIn(fadeSeconds), tag);
  }
}

// Once one of them has ended, so have the ones after it.
void EndingLayer::set_AniSpeed(bool fast) {
  const double speed = fast ? fastSpeed : 1;
  RunningAction* roll = strip_->findAction(rollTag);
  if (!roll) return;
  roll->setSpeed(speed);
  for (const auto& [key, tag] : fades) {
    RunningAction* fade = imageDictionary.sprite(key).findAction(tag);
    if (!fade) return;
    fade->setSpeed(speed);
  }
}

bool EndingLayer::onTouchBegan(const Touch& touch) {
  if (!imageDictionary.sprite(SpeedButton).box().contains(touch.location)) return false;
  set_AniSpeed(true);
  return true;
}

void EndingLayer::onTouchEnded(const Touch& /*touch*/) { set_AniSpeed(false); }

void EndingLayer::moveToMenu() { gl_iMove_Scene = SceneRequest::MainMenu; }

}  // namespace zibble
