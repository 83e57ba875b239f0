// The way through the title and the main menu, by sight and touch. Each step returns once the
// screen has come to rest.
#pragma once

#include <string_view>

#include "support/player.h"

namespace support {

namespace menu {
inline constexpr const char* title = "menu/intro_title.png";
inline constexpr const char* playButton = "menu/menu_bt_play.png";
inline constexpr const char* optionButton = "menu/menu_bt_option.png";
inline constexpr const char* stageIcon = "menu/menu_sub1_play.png";
inline constexpr const char* leftArrow = "menu/menu_sub1_arrow1.png";
inline constexpr const char* rightArrow = "menu/menu_sub1_arrow2.png";
inline constexpr const char* creditItem = "menu/menu_sub2_credit.png";
inline constexpr const char* soundItem = "menu/menu_sub2_sound.png";
inline constexpr const char* mutedMark = "menu/menu_sub2_soundoff.png";
}  // namespace menu

// Throws if the picture isn't showing.
void tapPicture(Player& player, std::string_view picture);

// From the logo or the title.
void openMainMenu(Player& player);
// These two from a main menu that has just opened.
void openPlayPage(Player& player);
void openOptionPage(Player& player);

// The number that the stage ring shows, or 0 without a ring.
int stageOnRing();

// From the logo or the title to the first frame of the stage host, through the prologue if the
// stage is the first. False if the ring doesn't offer the stage, or the host never comes.
bool startStageFromTitle(Player& player, int stage);

}  // namespace support
