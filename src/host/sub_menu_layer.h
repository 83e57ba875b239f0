// The pause menu. Closed, it is one button in the top-right corner. Open, it dims and silences the
// game, pops out a resume button, a sound switch and a home button, and then pauses the director.
// It writes the save file whenever it leaves the scene.
#pragma once

#include <memory>

#include "shell/toolkit.h"

namespace zibble {

class SubMenuLayer : public Layer {
 public:
  static std::shared_ptr<SubMenuLayer> create() { return std::make_shared<SubMenuLayer>(); }

  // True, once, if the shared state has the menu open while it shows as closed. The caller then
  // opens it.
  bool isSubMenuSetOK();
  // Opens the menu, or closes it.
  void playPauseCallback();

 private:
  void onEnter() override;
  void onExit() override;

  void createItems();
  void setSoundCallback();
  void goMenuCallback();
  void set_Menu() { director().pause(); }
  void set_isBtnOK() { buttonsReady = true; }

  void open();
  void close();
  void setOpen(bool isOpen);
  // Lets the director run, and keeps a pop-out that is under way from pausing it.
  void cancelPause();

  Sprite* pauseItem = nullptr;
  Sprite* resumeItem = nullptr;
  Sprite* homeItem = nullptr;
  Sprite* soundItem = nullptr;
  Sprite* soundOffSprite = nullptr;
  ColourLayer* dimLayer = nullptr;
  bool buttonsReady = true;
  NotificationCentre::Subscription pressHandled_;
};

}  // namespace zibble
