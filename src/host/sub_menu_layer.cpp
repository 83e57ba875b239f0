/*
 * Switches between a lone pause button and an open menu, and holds the director still while the
 * menu is open. The shared gl_isSubMenu says which state applies, and setOpen keeps the sprites in
 * step with it. The pause and sound buttons share buttonsReady: a press clears it, and the
 * notification posted at the end of the handler sets it again. Opening must let the director run
 * until the pop-out ends, so the pause is the last action of the home button's sequence.
 */
#include "host/sub_menu_layer.h"

#include <utility>

#include "shell/data_control.h"

namespace zibble {
namespace {

constexpr const char* pressHandled = "set_isBtnOK";
constexpr Colour dimming{0, 0, 0, 170};
constexpr int menuZ = 100;
constexpr double homeScale = 1.3;
// In points on every device.
constexpr double margin = 5;
constexpr double gap = 10;

void placeInCorner(Sprite& item) {
  // Positions are sprite centres, so half the size is taken off as well: a button 40 points wide
  // has its centre 25 points from the right edge.
  item.setPosition(gl_WinSize.at({1, 1}) - item.contentSize().centre() - Vec2{margin, margin});
}

void placeLeftOf(Sprite& item, const Sprite& neighbour) {
  // Moves by the neighbour's full width, centre to centre, so the space between the edges is
  // exactly the gap only for buttons of equal width.
  item.setPosition(neighbour.position() - Vec2{neighbour.contentSize().width + gap, 0});
}

// Grows from nothing to a little more than `scale`, and settles.
Action popOut(double scale, double settleSeconds = 0.1) {
  return sequence(easeBackOut(scaleTo(0.3, scale + 0.2)),
                  easeBackOut(scaleTo(settleSeconds, scale)));
}

void runFromNothing(Sprite& item, Action action) {
  item.stopAllActions();
  item.setScale(0);
  item.run(std::move(action));
}

}  // namespace

void SubMenuLayer::onEnter() {
  dimLayer = &addChild(std::make_shared<ColourLayer>(dimming, gl_WinSize));
  createItems();
  soundOffSprite = &addChild(Sprite::create("ui/ui_sound_off.png"), menuZ + 1);
  soundOffSprite->setPosition(soundItem->position());
  // Touches the dimming layer and every button, so it has to come after all of them are created.
  setOpen(false);
  pressHandled_ = director().notifications().observe(pressHandled, [this] { set_isBtnOK(); });
}

void SubMenuLayer::createItems() {
  ImageMenu& menu = addChild(std::make_shared<ImageMenu>(), menuZ);
  pauseItem = &menu.addItem("ui/ui_pause.png", [this] { playPauseCallback(); });
  resumeItem = &menu.addItem("ui/ui_resume.png", [this] { playPauseCallback(); });
  soundItem = &menu.addItem("ui/ui_sound.png", [this] { setSoundCallback(); });
  homeItem = &menu.addItem("zibbleroom/zr_home.png", [this] { goMenuCallback(); });
  placeInCorner(*pauseItem);
  placeInCorner(*resumeItem);
  placeLeftOf(*soundItem, *resumeItem);
  placeLeftOf(*homeItem, *soundItem);
  homeItem->setScale(homeScale);
}

void SubMenuLayer::onExit() {
  pressHandled_.reset();
  gl_isSubMenu = false;
  textures().purge();
  DataControl::shared()._saveSceneData();
}

bool SubMenuLayer::isSubMenuSetOK() {
  // A visible pause button means that the menu is closed, whatever the flag says.
  if (!gl_isSubMenu || !pauseItem->isVisible()) return false;
  buttonsReady = true;
  // playPauseCallback decides by this flag, so it must be false again for the caller's next call
  // to open the menu.
  gl_isSubMenu = false;
  return true;
}

void SubMenuLayer::playPauseCallback() {
  if (!std::exchange(buttonsReady, false)) return;
  if (gl_isSubMenu) {
    close();
  } else {
    open();
  }
  director().notifications().post(pressHandled);
}

void SubMenuLayer::open() {
  audio().pauseMusic();
  audio().setEffectsVolume(0);
  director().resume();  // for the pop-out
  setOpen(true);
  // setOpen has just decided whether this sprite shows, so the test must follow it.
  if (soundOffSprite->isVisible()) runFromNothing(*soundOffSprite, popOut(1, 0.01));
  runFromNothing(*resumeItem, popOut(1));
  runFromNothing(*soundItem, popOut(1));
  // The longest pop-out, at 0.4 seconds together with the resume and sound buttons, so pausing
  // after it cuts none of them short.
  runFromNothing(*homeItem, sequence(popOut(homeScale), call([this] { set_Menu(); })));
}

void SubMenuLayer::close() {
  // Despite its name, gl_isSoundOff is true while the sound is on.
  if (gl_isSoundOff) audio().resumeMusic();
  applyEffectsVolume();
  setOpen(false);
  cancelPause();
}

void SubMenuLayer::setOpen(bool isOpen) {
  gl_isSubMenu = isOpen;
  pauseItem->setVisible(!isOpen);
  for (Sprite* item : {resumeItem, soundItem, homeItem}) item->setVisible(isOpen);
  dimLayer->setVisible(isOpen);
  soundOffSprite->setVisible(isOpen && !gl_isSoundOff);
}

void SubMenuLayer::cancelPause() {
  // If the menu closes within the pop-out, the pause at the end of the sequence would otherwise
  // still come and freeze the game.
  homeItem->stopAllActions();
  director().resume();
}

// The effects stay silent until the menu closes.
void SubMenuLayer::setSoundCallback() {
  if (!std::exchange(buttonsReady, false)) return;
  flipSoundSwitch();
  soundOffSprite->setVisible(!gl_isSoundOff);
  director().notifications().post(pressHandled);
}

void SubMenuLayer::goMenuCallback() {
  cancelPause();
  gl_iMove_Scene = SceneRequest::MainMenu;
}

}  // namespace zibble
