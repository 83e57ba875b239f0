/*
 * Runs the menu from three pieces of state: gl_iMenu_idx names the button in the centre,
 * subMenuOpen tells whether the hand holds a page, and menuBusy shuts out touches during a turn. A
 * touch that begins on something arms a tap. A longer stroke disarms it and may turn the carousel
 * or the ring of stages, while a lift with the tap still armed goes to the link icons first and
 * then to the page's handler. Turning the carousel with the hand up also makes the hand fetch the
 * other page. A stage is started by request, but the credits replace the scene directly.
 */
#include "frontend/main_menu_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frontend/ending_scene.h"
#include "frontend/placing.h"
#include "settings/web_pages.h"
#include "shell/data_control.h"

namespace zibble {
namespace {

// Lengths are design units unless they say otherwise.
constexpr double carouselHeight = 260;
constexpr double carouselSpacing = 320;
constexpr double sideButtonScale = 0.7;
constexpr int sideButtonOpacity = 100;

constexpr double handSunk = 110;

// Indices into stageIcons wrap at this number, so it must equal that array's length.
constexpr int ringSize = 3;
constexpr double ringSpacing = 160;
constexpr double sideIconScale = 0.5;
constexpr int sideIconOpacity = 150;
constexpr double arrowScale = 0.6;

// The sheet holds a leading glyph, then the digits from 0.
constexpr Size digitCell{46, 82};
// The three glyphs start at x = 26, 72 and 118, one cell width apart.
constexpr Vec2 firstDigitCorner{26, 16};

// The stroke is cut to whole points before the comparison, so 20.9 still counts as a tap and 21
// does not.
constexpr int tapSlackPoints = 20;
constexpr double swipeLength = 40;
constexpr double swipeSlant = 80;  // a stroke that rises or falls this much is no swipe
constexpr double ringBandHeight = 80;

constexpr double fadeToCreditsSeconds = 0.5;
constexpr Colour versionColour{233, 160, 255};
constexpr int versionZ = 10;  // over everything else

// In the order of the link icons.
constexpr std::array linkedPages{socialPage, homePage, makerPage};

// Steps may be negative: -1 is the place 320 design units left of the centre.
Vec2 carouselSpot(int stepsRight) {
  return Vec2{gl_WinSize.width / 2, 0} + design(stepsRight * carouselSpacing, carouselHeight);
}

// Half its own height up, the hand stands exactly on the window's bottom edge.
Vec2 raisedSpot(const Sprite& hand) {
  return {gl_WinSize.width / 2, hand.contentSize().height / 2};
}

Vec2 restingSpot(const Sprite& hand) { return raisedSpot(hand) - design(0, handSunk); }

// False for a sprite that isn't there.
bool isTouchInside(const Sprite* sprite, const Touch& touch) {
  // A box is measured in its parent's space and a touch in the window's, so the parent's origin is
  // taken off first. Scaling of the parent is not allowed for. Hidden sprites can't be hit, which
  // is how unavailable arrows and icons are kept from taking taps.
  return sprite && sprite->isVisible() &&
         sprite->box().contains(touch.location - sprite->parent()->toWindow().origin);
}

// Waits, grows past the final size and settles, 0.9 seconds in all. The sprite should start at
// scale 0.
Action popIn(double peak, double scale) {
  return sequence(delay(0.5), scaleTo(0.3, peak), scaleTo(0.1, scale));
}

// `scale` is the size to end at, so a sprite that doesn't rest at full size must pass its own. The
// last step is so short that it looks like a snap.
Action bounce(double seconds, double peak = 1.2, double scale = 1) {
  return sequence(easeBackOut(scaleTo(seconds, peak)), easeBackOut(scaleTo(0.01, scale)));
}

// A move during which a button or icon grows and brightens, or shrinks and dims.
Action glide(const Action& move, double scale, int opacity) {
  // All three parts take their length from the move, so they end together.
  return together(move, scaleTo(move.duration(), scale), fadeTo(move.duration(), opacity));
}

void click() { play_EffectSnd(Sound::MenuButton); }

}  // namespace

void MainMenuLayer::onEnter() {
  setTouchMode(TouchMode::Sets);
  gl_iMenu_idx = MenuPage::Play;
  gl_iScene_Step = ShaftStep::Digging;
  // The ring opens on the furthest stage reached, which is also its upper limit.
  selectedStage = gl_iSuccess_Stage;

  createCarousel();
  // Added before the ground at the same z, so that the ground is drawn over it.
  handSprite = &addChild(Sprite::create("menu/menu_zibble_hand.png"));
  handSprite->setPosition(restingSpot(*handSprite));
  addAtBottom(*this, "menu/intro_bg_3.png");  // the ground, from behind which the hand rises
  createLinkIcons();

  Label& versionLabel =
      addChild(std::make_shared<Label>("v.1.0.1", "Verdana-Bold", ZQConvertSize(14), versionColour),
               versionZ);
  versionLabel.setPosition(design(70, 30));
}

void MainMenuLayer::onExit() { textures().purge(); }

void MainMenuLayer::createCarousel() {
  optionButton = &addCentred(*this, "menu/menu_bt_option.png", carouselSpot(1));
  optionButton->setScale(0);
  optionButton->setOpacity(sideButtonOpacity);
  optionButton->run(popIn(1.2, sideButtonScale));

  playButton = &addCentred(*this, "menu/menu_bt_play.png", carouselSpot(0));
  playButton->setScale(0);
  playButton->run(popIn(1.5, 1));
}

void MainMenuLayer::createLinkIcons() {
  const Vec2 topLeft = gl_WinSize.at({0, 1});
  const Vec2 topRight = gl_WinSize.at({1, 1});
  Sprite& social = addCentred(*this, "menu/intro_icon1.png", topRight - design(130, 40));
  Sprite& home = addCentred(*this, "menu/intro_icon5.png", topRight - design(50, 40));
  Sprite& maker = addChild(Sprite::create("menu/intro_icon4.png"));
  // Half the icon's width is added, so the 80 units are measured to its left edge and not to its
  // centre. The blinking child is placed in the same way.
  maker.setPosition(topLeft + design(80, -50) + maker.contentSize().at({0.5, 0}));
  linkIcons = {&social, &home, &maker};

  Sprite& linkBlink = maker.addChild(Sprite::create("menu/intro_icon4_1.png"));
  linkBlink.setPosition(design(-34, 42) + linkBlink.contentSize().at({0.5, 0}));
  linkBlink.run(forever(sequence(fadeOut(0.4), fadeIn(0.4))));
}

// The hand sinks, takes the chosen page out of sight, and comes up with it.
void MainMenuLayer::subMenuAction() {
  // On the first opening the hand is already down, and the first move only takes time. In a turn
  // of the carousel the page is exchanged after 0.3 seconds, while menuBusy lasts 0.5, so no new
  // touch finds the old page under the new index.
  handSprite->run(sequence(moveTo(0.3, restingSpot(*handSprite)), call([this] { _set_Menu(); }),
                           delay(0.1), moveTo(0.3, raisedSpot(*handSprite))));
}

void MainMenuLayer::_set_Menu() {
  // This takes away the sprites that the three groups below point to. They are cleared at once,
  // because the touch handlers test them for null and _delStage would remove the old digits again.
  handSprite->removeAllChildren();
  subMenuItems = {};
  stageIcons = {};
  stageDigits = {};
  if (gl_iMenu_idx == MenuPage::Play) {
    createPlayPage();
  } else {
    createOptionPage();
  }
}

void MainMenuLayer::createOptionPage() {
  subMenuItems.credit = &addToPage("menu/menu_sub2_credit.png", {138, 16});
  subMenuItems.sound = &addToPage("menu/menu_sub2_sound.png", {338, 16});
  // Lies exactly over the sound button and shows while the flag is false, which means that sound
  // is off.
  subMenuItems.muted = &addToPage("menu/menu_sub2_soundoff.png", {338, 16});
  subMenuItems.muted->setVisible(!gl_isSoundOff);
}

void MainMenuLayer::createPlayPage() {
  // With a single stage reached there is nothing to turn to, so the side icons and arrows are
  // created but hidden, and hidden sprites take no taps.
  const bool hasChoice = gl_iSuccess_Stage > firstStage;
  const auto addIcon = [this](int stepsRight) {
    return &addToPage("menu/menu_sub1_play.png", {198 + stepsRight * ringSpacing, 16});
  };

  for (const int side : {-1, 1}) {
    // Sides -1 and 1 fill places 0 and 2, and the centre takes place 1. The corners come out at x
    // = 38, 358 and 198.
    Sprite* icon = stageIcons[1 + side] = addIcon(side);
    icon->setScale(sideIconScale);
    icon->setOpacity(sideIconOpacity);
    icon->setVisible(hasChoice);
  }
  centreIconIndex = 1;
  stageIcons[centreIconIndex] = addIcon(0);

  subMenuItems.leftArrow = &addToPage("menu/menu_sub1_arrow1.png", {92, 28});
  subMenuItems.rightArrow = &addToPage("menu/menu_sub1_arrow2.png", {428, 28});
  for (Sprite* arrow : {subMenuItems.leftArrow, subMenuItems.rightArrow}) {
    arrow->setScale(arrowScale);
    arrow->setVisible(hasChoice);
  }
  // Comes last because the digits are hung on the centre icon, which must exist by now.
  _setStage();
}

// The item is placed by its corner at full size, but scales about its centre.
Sprite& MainMenuLayer::addToPage(const char* picture, Vec2 designCorner) {
  Sprite& item = handSprite->addChild(Sprite::create(picture));
  item.setPosition(design(designCorner) + item.contentSize().centre());
  return item;
}

void MainMenuLayer::_setStage() {
  _delStage();
  // Cell 0 is the leading glyph, and the digit d is in cell d + 1. Stage 12 gives cells 0, 2 and
  // 3, cut at x = 0, 92 and 138; stage 7 gives 0, 1 and 8, shown as 07. Two digits are enough up
  // to stage 99.
  const std::array cells{0, 1 + selectedStage / 10, 1 + selectedStage % 10};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Rect cut{cells[i] * digitCell.width, 0, digitCell.width, digitCell.height};
    Sprite& digit = centreIcon()->addChild(Sprite::create("menu/menu_sub1_num.png", design(cut)));
    digit.setAnchor({0, 0});
    digit.setPosition(design(firstDigitCorner + Vec2{digitCell.width, 0} * i));
    stageDigits[i] = &digit;
  }
}

void MainMenuLayer::_delStage() {
  // The array is emptied as it is read, so no pointer to a removed digit stays behind. On a fresh
  // page all entries are null and nothing happens.
  for (Sprite* digit : std::exchange(stageDigits, {})) {
    if (digit) digit->remove();
  }
}

// With only two buttons the carousel ends up the same whichever way it is turned: the options wait
// on the right, and play waits on the left.
void MainMenuLayer::_menuIconMove() {
  click();
  menuBusy = true;
  // Changed before anything moves: below, centreButton() and sideButton() already mean the new
  // places. Coming from play, the options glide to the centre and play goes to the left.
  gl_iMenu_idx = gl_iMenu_idx == MenuPage::Play ? MenuPage::Options : MenuPage::Play;
  // The opening pop lasts 0.9 seconds and may still be running; it would fight the glide over the
  // scale.
  optionButton->stopAllActions();
  playButton->stopAllActions();

  const Vec2 aside = carouselSpot(sideButton() == optionButton ? 1 : -1);
  sideButton()->run(glide(moveTo(0.5, aside), sideButtonScale, sideButtonOpacity));
  centreButton()->run(
      sequence(glide(moveTo(0.5, carouselSpot(0)), 1, opaque), call([this] { _moveEnd(); })));
  // With the hand down there is no page to exchange.
  if (subMenuOpen) subMenuAction();
}

// Two icons slide along, and the third crosses over to the place that they leave empty.
void MainMenuLayer::_subMenuAnimation(RingStep step) {
  click();
  menuBusy = true;
  const int way = step == RingStep::Next ? 1 : -1;
  selectedStage += way;
  // The ring is closed: a step back from the first stage leads to the furthest one reached, and a
  // step on from there leads to the first.
  if (selectedStage < firstStage) selectedStage = gl_iSuccess_Stage;
  if (selectedStage > gl_iSuccess_Stage) selectedStage = firstStage;

  // Reads centreIconIndex anew at each call. For Next from place 1 the first call gives 2, the new
  // centre, and the second, after the change, gives 0, the icon that crosses over. Adding ringSize
  // keeps the remainder from going negative: Previous from 0 gives 2.
  const auto neighbourIndex = [&] { return (centreIconIndex + way + ringSize) % ringSize; };
  const Vec2 slide = design(-way * ringSpacing, 0);
  // Must come before the index changes, as centreIcon() is still the old centre here.
  centreIcon()->run(glide(moveBy(0.2, slide), sideIconScale, sideIconOpacity));
  centreIconIndex = neighbourIndex();
  // Removes the digits from the old centre icon and hangs the new number on the new one, so it has
  // to follow the change of index.
  _setStage();
  centreIcon()->run(glide(moveBy(0.2, slide), 1, opaque));
  // The slide is 160 units one way, so twice that the other way takes this icon from one side to
  // the opposite one. Its end also ends the busy time.
  stageIcons[neighbourIndex()]->run(
      sequence(glide(moveBy(0.2, slide * -2), sideIconScale, sideIconOpacity),
               call([this] { _moveEnd(); })));
}

void MainMenuLayer::startAfterBounce(Sprite& button, double seconds) {
  click();
  setTouchMode(TouchMode::None);  // a turn of the carousel would stop the bounce, and the start
  button.run(sequence(bounce(seconds), call([this] { _startStage(); })));
}

void MainMenuLayer::_startStage() const {
  gl_iGame_Stage = selectedStage;
  gl_iMove_Scene = selectedStage == firstStage ? SceneRequest::Prologue : SceneRequest::StartStage;
}

void MainMenuLayer::showCredits() {
  setTouchMode(TouchMode::None);
  // The staff roll builds nothing on entering unless this is set, and clears it on leaving.
  gl_isCredit = true;
  director().replaceScene(EndingScene::init(), fadeToCreditsSeconds);
}

void MainMenuLayer::toggleSound() {
  // Flipped first, because the mark below is drawn from the new value.
  flipSoundSwitch();
  subMenuItems.muted->setVisible(!gl_isSoundOff);
  applyEffectsVolume();
  DataControl::shared()._saveSceneData();  // if it fails, the switch still holds for this run
}

void MainMenuLayer::onTouchesBegan(TouchSet touches) {
  if (menuBusy) return;
  const Touch& touch = touches.front();
  _touchPressedPoint = touch.location;

  const auto isHit = [&](const Sprite* sprite) { return isTouchInside(sprite, touch); };
  // Items of the page that is not in the hand are null and never match, so one list serves both
  // pages.
  const std::array targets{playButton,          optionButton,           handSprite,
                           subMenuItems.credit, subMenuItems.sound,     subMenuItems.leftArrow,
                           centreIcon(),        subMenuItems.rightArrow};
  if (std::ranges::any_of(targets, isHit) || std::ranges::any_of(linkIcons, isHit)) tapArmed = true;
}

void MainMenuLayer::onTouchesMoved(TouchSet touches) {
  if (menuBusy) return;
  _touchDragedPoint = touches.front().location;
  const Vec2 stroke = _touchDragedPoint - _touchPressedPoint;
  if (std::trunc(std::max(std::abs(stroke.x), std::abs(stroke.y))) <= tapSlackPoints) return;
  _touchMovingPoint = stroke;
  // Once past the slack the tap is lost, even if the finger comes back to where it began.
  tapArmed = false;

  // A swipe must go more than 40 design units across and stay under 80 up or down. It acts as soon
  // as it is long enough, without waiting for the lift.
  if (std::abs(stroke.y) >= ZQConvertPoint(swipeSlant)) return;
  if (std::abs(stroke.x) <= ZQConvertPoint(swipeLength)) return;
  const double ringTop = ZQConvertPoint(ringBandHeight);
  // With the hand down, a swipe at any height turns the carousel. With it up, the lowest 80 design
  // units belong to the ring of stages.
  if (!subMenuOpen || _touchDragedPoint.y > ringTop) {
    _menuIconMove();
  } else if (_touchDragedPoint.y < ringTop && centreIcon() && gl_iSuccess_Stage > firstStage) {
    // The icons follow the finger: a stroke to the right brings the left neighbour, the previous
    // stage, to the centre.
    _subMenuAnimation(stroke.x > 0 ? RingStep::Previous : RingStep::Next);
  }
}

// Whatever makes the menu busy also ends the tap, so no tap arrives while it is.
void MainMenuLayer::onTouchesEnded(TouchSet touches) {
  // Taking the flag down here means that one press gives at most one tap.
  if (!std::exchange(tapArmed, false)) return;
  const Touch& touch = touches.front();
  if (tapLink(touch)) return;

  // While the hand is down, a tap on the centre button only raises it, whichever page is chosen.
  // In the two handlers below only the side button can then match, because the items of the page
  // are still null.
  if (!subMenuOpen && isTouchInside(centreButton(), touch)) {
    click();
    subMenuOpen = true;
    subMenuAction();
  } else if (gl_iMenu_idx == MenuPage::Play) {
    tapPlayPage(touch);
  } else {
    tapOptionPage(touch);
  }
}

bool MainMenuLayer::tapLink(const Touch& touch) const {
  for (std::size_t i = 0; i < linkIcons.size(); ++i) {
    if (!isTouchInside(linkIcons[i], touch)) continue;
    const bool korean = tarvolklib.getLanguage() == Language::Korean;
    tarvolklib.MoveURL(korean ? linkedPages[i].korean : linkedPages[i].international);
    return true;
  }
  return false;
}

void MainMenuLayer::tapPlayPage(const Touch& touch) {
  const auto pressArrow = [this](Sprite& arrow, RingStep step) {
    click();
    _subMenuAnimation(step);
    // Returns to the arrow's own resting scale. At 0.11 seconds it is over before the ring's 0.2,
    // when the next press is let in.
    arrow.run(bounce(0.1, 0.8, arrowScale));
  };

  if (isTouchInside(playButton, touch)) {
    startAfterBounce(*playButton, 0.3);
  } else if (isTouchInside(subMenuItems.leftArrow, touch)) {
    pressArrow(*subMenuItems.leftArrow, RingStep::Previous);
  } else if (isTouchInside(subMenuItems.rightArrow, touch)) {
    pressArrow(*subMenuItems.rightArrow, RingStep::Next);
  } else if (isTouchInside(centreIcon(), touch)) {
    startAfterBounce(*centreIcon(), 0.1);
  } else if (isTouchInside(optionButton, touch)) {
    click();
    _menuIconMove();
  }
}

void MainMenuLayer::tapOptionPage(const Touch& touch) {
  if (isTouchInside(playButton, touch)) {
    click();
    _menuIconMove();
  } else if (isTouchInside(subMenuItems.credit, touch)) {
    click();
    showCredits();
    subMenuItems.credit->run(bounce(0.3));
  } else if (isTouchInside(subMenuItems.sound, touch)) {
    click();
    toggleSound();
    subMenuItems.sound->run(bounce(0.3));
  }
}

// Follows the chosen page and not the position on the screen, so during a turn it already names
// the button on its way to the centre.
Sprite* MainMenuLayer::centreButton() const {
  return gl_iMenu_idx == MenuPage::Play ? playButton : optionButton;
}

Sprite* MainMenuLayer::sideButton() const {
  return gl_iMenu_idx == MenuPage::Play ? optionButton : playButton;
}

}  // namespace zibble
