// The main menu, laid over the title screen. A carousel of two buttons chooses between the play
// page and the option page; the first tap on the centre button raises the hero's hand, which from
// then on holds the chosen page. The play page is a ring of the stages reached, the option page has
// the credits and the sound switch, and three icons at the top open web pages.
#pragma once

#include <array>

#include "frontend/tarvolk_lib.h"
#include "shell/toolkit.h"

namespace zibble {

class MainMenuLayer : public Layer {
 public:
  static std::shared_ptr<MainMenuLayer> create() { return std::make_shared<MainMenuLayer>(); }

 private:
  enum class RingStep { Previous, Next };

  void onEnter() override;
  void onExit() override;
  void createCarousel();
  void createLinkIcons();

  // The page in the hand.
  void subMenuAction();
  void _set_Menu();
  void createOptionPage();
  void createPlayPage();
  Sprite& addToPage(const char* picture, Vec2 designCorner);
  void _setStage();
  void _delStage();

  // What the player can set going.
  void _menuIconMove();
  void _subMenuAnimation(RingStep step);
  void _moveEnd() { menuBusy = false; }
  void startAfterBounce(Sprite& button, double seconds);
  void _startStage() const;
  void showCredits();
  void toggleSound();

  void onTouchesBegan(TouchSet touches) override;
  void onTouchesMoved(TouchSet touches) override;
  void onTouchesEnded(TouchSet touches) override;
  bool tapLink(const Touch& touch) const;
  void tapPlayPage(const Touch& touch);
  void tapOptionPage(const Touch& touch);

  Sprite* centreButton() const;
  Sprite* sideButton() const;
  Sprite* centreIcon() const { return stageIcons[centreIconIndex]; }

  TarvolkLib tarvolklib;
  Sprite* optionButton = nullptr;
  Sprite* playButton = nullptr;
  Sprite* handSprite = nullptr;
  std::array<Sprite*, 3> linkIcons{};

  // Null unless their page is in the hand.
  struct {
    Sprite* credit = nullptr;
    Sprite* sound = nullptr;
    Sprite* muted = nullptr;
    Sprite* leftArrow = nullptr;
    Sprite* rightArrow = nullptr;
  } subMenuItems;
  std::array<Sprite*, 3> stageIcons{};
  std::array<Sprite*, 3> stageDigits{};

  bool menuBusy = false;  // the carousel or the ring is turning
  bool tapArmed = false;  // the touch began on something and has stayed there
  bool subMenuOpen = false;
  int selectedStage = firstStage;
  int centreIconIndex = 0;
};

}  // namespace zibble
