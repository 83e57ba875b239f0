#include "frontend/ending_layer.h"

#include <array>

#include "frontend/placing.h"

namespace zibble {
namespace {

enum Key { Title = 33, FirstCredit = 34, SpeedButton = 39 };

// These fade in with the strip.
constexpr std::array fadingKeys{Title, FirstCredit, SpeedButton};
constexpr double fadeSeconds = 3;

// Of every action that the speed button hurries.
constexpr int rollTag = 0;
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

  Vec2 corner;
  for (const char* picture : {"developerCredit/credit_1.png", "developerCredit/credit.png",
                              "developerCredit/credit_3.png"}) {
    Sprite& names = first.addChild(Sprite::create(picture));
    corner.y -= names.contentSize().height;
    names.setAnchor({0, 0});
    names.setPosition(corner);
  }
}

void EndingLayer::ani_Credit() {
  strip_->run(
      sequence(fadeIn(fadeSeconds), delay(1), moveTo(50, {0, 0}), delay(3), call(moveToMenu)),
      rollTag);
  for (const Key key : fadingKeys) {
    imageDictionary.sprite(key).setOpacity(0);
    imageDictionary.sprite(key).run(fadeIn(fadeSeconds), rollTag);
  }
}

void EndingLayer::set_AniSpeed(bool fast) {
  const auto pace = [fast](const Node& node) {
    if (RunningAction* action = node.findAction(rollTag)) action->setSpeed(fast ? fastSpeed : 1);
  };
  pace(*strip_);
  for (const Key key : fadingKeys) pace(imageDictionary.sprite(key));
}

bool EndingLayer::onTouchBegan(const Touch& touch) {
  if (!imageDictionary.sprite(SpeedButton).box().contains(touch.location)) return false;
  set_AniSpeed(true);
  return true;
}

void EndingLayer::onTouchEnded(const Touch& /*touch*/) { set_AniSpeed(false); }

void EndingLayer::moveToMenu() { gl_iMove_Scene = SceneRequest::MainMenu; }

}  // namespace zibble
