// What a player can see of the game at a glance. Points are in the window.
#pragma once

#include <string>

#include "stages/skeleton/stage_layer.h"

namespace support {

enum class Screen { Logo, Title, Menu, Prologue, Loading, CutScene, Stage, MemoryGame, Ending };

Screen screenShowing();
// A stage with a room, or the memory game.
bool isStageShowing();
// Such as "title", "stage4" or "stage6-step2".
std::string nameOfScreen();

// Null on any other screen. Any frame may be its last, so look again after each.
const zibble::StageLayer* stageShowing();

// Taps and drags reach the room.
bool isFreePlay();

// Whether a finger can be put there without pressing the pause button.
bool isTouchable(engine::Vec2 point);

namespace button {
inline constexpr const char* pause = "ui/ui_pause.png";
inline constexpr const char* resume = "ui/ui_resume.png";
inline constexpr const char* sound = "ui/ui_sound.png";
inline constexpr const char* home = "zibbleroom/zr_home.png";
inline constexpr const char* speed = "ui/ui_faster.png";
inline constexpr const char* skills = "ui/ui_inven_skill.png";
inline constexpr const char* items = "ui/ui_inven_item.png";
}  // namespace button

// The way in which the open arrow points, as a unit vector.
engine::Vec2 wayOfArrow();

}  // namespace support
