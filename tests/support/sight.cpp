/*
 * Works out which screen the game is on from the type of the running scene, its children and the
 * game's global state, without keeping anything between calls. screenShowing() makes that
 * judgement for the naming and the stage check, while stageShowing() hands out the stage layer
 * itself. The free play, touch and arrow helpers tell the scripted player when and where it can
 * act. A scene must be running for the screen to be read.
 */
#include "support/sight.h"

#include <algorithm>
#include <typeinfo>

#include "frontend/cut_scene_layer.h"
#include "frontend/ending_scene.h"
#include "frontend/intro_layer.h"
#include "frontend/main_menu_layer.h"
#include "frontend/prologue_scene.h"
#include "host/game_scene.h"
#include "host/loading_scene.h"
#include "support/player.h"

namespace support {
using namespace zibble;
namespace {

template <typename T>
bool is(const Node& node) {
  // Only the exact class matches. A class derived from T does not, unlike with dynamic_cast.
  return typeid(node) == typeid(T);
}

template <typename T>
bool hasChild(const Node& scene) {
  return std::ranges::any_of(scene.children(), [](const auto& child) { return is<T>(*child); });
}

}  // namespace

Screen screenShowing() {
  const Scene& scene = *director().runningScene();
  if (is<GameScene>(scene)) {
    // Asked before the cut scene, so this step of the shaft counts as the memory game whatever
    // layers are showing.
    if (gl_iGame_Stage == shaftStage && gl_iScene_Step == ShaftStep::MemoryGame) {
      return Screen::MemoryGame;
    }
    // The stage's number in the flag is not enough; the layer must be in the scene too.
    return gl_iCutScene == gl_iGame_Stage && hasChild<CutSceneLayer>(scene) ? Screen::CutScene
                                                                            : Screen::Stage;
  }
  if (is<LoadingScene>(scene)) return Screen::Loading;
  if (is<PrologueScene>(scene)) return Screen::Prologue;
  if (is<EndingScene>(scene)) return Screen::Ending;
  if (hasChild<MainMenuLayer>(scene)) return Screen::Menu;
  // Whatever fits none of the tests above counts as the logo.
  return hasChild<IntroLayer>(scene) ? Screen::Title : Screen::Logo;
}

bool isStageShowing() {
  const Screen screen = screenShowing();
  return screen == Screen::Stage || screen == Screen::MemoryGame;
}

std::string nameOfScreen() {
  std::string stage = "stage" + std::to_string(gl_iGame_Stage);
  switch (screenShowing()) {
    case Screen::Logo: return "logo";
    case Screen::Title: return "title";
    case Screen::Menu: return "menu";
    case Screen::Prologue: return "prologue";
    case Screen::Loading: return "loading-" + stage;
    case Screen::CutScene: return "cut-scene";
    case Screen::Ending: return "staff-roll";
    case Screen::Stage:
    case Screen::MemoryGame: break;
  }
  if (gl_iGame_Stage != shaftStage) return stage;
  return stage + "-step" + std::to_string(static_cast<int>(gl_iScene_Step));
}

const StageLayer* stageShowing() {
  const Scene& scene = *director().runningScene();
  if (!is<GameScene>(scene) || scene.children().empty()) return nullptr;
  // Null as well if the first child is no stage layer, so callers must check before using it.
  return dynamic_cast<const StageLayer*>(scene.children().front().get());  // under the overlays
}

bool isFreePlay() {
  return gl_iBgScroll_Mode == Mode::FreePlay && !gl_isEarthquake && !gl_isSubMenu &&
         !gl_isInvenOpen && stageShowing();
}

bool isTouchable(Vec2 point) {
  // Leaves a border of one point: in a window 1000 wide, x runs from 1 to 999.
  if (!Rect{1, 1, gl_WinSize.width - 2, gl_WinSize.height - 2}.contains(point)) return false;
  // Looking for the button takes a while, and it is never outside this quarter.
  if (point.x < gl_WinSize.width / 2 || point.y < gl_WinSize.height / 2) return true;
  const Sprite* pause = spriteShowing(button::pause);
  // With no visible pause button there is nothing to avoid.
  return !pause || !pause->box().contains(point);
}

Vec2 wayOfArrow() {
  switch (gl_iObj_Command.at(gl_iSelect_Obj)) {
    case Command::Up: return {0, 1};
    case Command::Down: return {0, -1};
    case Command::Left: return {-1, 0};
    case Command::Right: return {1, 0};
    default:  // either way: the one with more room
      // In a window 1000 wide, an object showing at x = 300 is swiped to the right, one at 700 to
      // the left.
      return {gl_pSelect_ObjPos.x + gl_pBgScroll.x < gl_WinSize.width / 2 ? 1.0 : -1.0, 0};
  }
}

}  // namespace support
