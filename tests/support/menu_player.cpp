/*
 * Finds each button by the picture on the screen, taps it and gives the menu a second to settle,
 * so that the next look doesn't meet it in motion. startStageFromTitle() chains these steps from
 * the title to the stage.
 */
#include "support/menu_player.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "frontend/intro_layer.h"
#include "host/game_scene.h"

namespace support {
namespace {

constexpr double secondsToRest = 1;

void tapAndWait(Player& player, std::string_view picture) {
  tapPicture(player, picture);
  player.wait(secondsToRest);
}

}  // namespace

void tapPicture(Player& player, std::string_view picture) {
  const engine::Sprite* sprite = spriteShowing(picture);
  if (!sprite) throw std::runtime_error(std::string(picture) + " isn't showing");
  player.tap(*sprite);
}

void openMainMenu(Player& player) {
  player.waitUntil(
      [] { return findNode<zibble::IntroLayer>() && !engine::director().isCrossFading(); });
  tapAndWait(player, menu::title);
}

void openPlayPage(Player& player) { tapAndWait(player, menu::playButton); }

void openOptionPage(Player& player) {
  tapAndWait(player, menu::optionButton);  // brings it to the centre
  tapAndWait(player, menu::optionButton);
}

int stageOnRing() {
  int number = 0;
  for (const engine::Sprite* glyph : spritesShowing("menu/menu_sub1_num.png")) {
    const engine::Rect& cut = glyph->frame().cut;
    // The glyphs share one strip of equal cells, and cell n holds the digit n - 1: cells 2 and 1,
    // in that order, read as 10.
    const int cell = static_cast<int>(std::lround(cut.x / cut.width));
    if (cell > 0) number = number * 10 + cell - 1;  // the first cell is no digit
  }
  return number;
}

bool startStageFromTitle(Player& player, int stage) {
  openMainMenu(player);
  openPlayPage(player);
  if (stage < zibble::firstStage || stage > stageOnRing()) return false;
  // The ring is read once, before it turns: showing 5 when stage 3 is wanted, it gets two taps.
  for (int steps = stageOnRing() - stage; steps > 0; --steps) tapAndWait(player, menu::leftArrow);
  tapPicture(player, menu::playButton);
  return player.waitUntil([] { return findNode<zibble::GameScene>() != nullptr; });
}

}  // namespace support
