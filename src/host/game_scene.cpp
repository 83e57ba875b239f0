#include "host/game_scene.h"

#include <algorithm>
#include <array>
#include <utility>

#include "frontend/cut_scene_layer.h"
#include "frontend/ending_scene.h"
#include "host/earthquake_layer.h"
#include "host/inven_layer.h"
#include "host/loading_scene.h"
#include "host/skill_game_layer.h"
#include "host/stage_table.h"
#include "host/sub_menu_layer.h"
#include "shell/data_control.h"
#include "shell/hello_world.h"
#include "stages/vin_game_layer.h"

namespace zibble {
namespace {

// The z-orders of the children. A stage lies at its number plus one, under all of them.
enum Z { CutScene = 29, Ring = 31, TimingGame = 32, Pulses = 34, Flash = 35, PauseMenu = 37 };

constexpr double endingFadeSeconds = 0.5;
constexpr double scrollStep = 8;  // design units a frame
constexpr std::array coloursInOrderWon{Skill::Zibble, Skill::Red, Skill::Orange, Skill::Green};

// Countdowns to an earthquake, in seconds.
constexpr int shortestCalm = 30;
constexpr int untilAskedFor = 100000;
int usualCalm() { return shortestCalm + randomBelow(150); }
int calmAfterDroppedQuake() { return shortestCalm + randomBelow(30); }

Action backInPlace() { return moveTo(0.001, {}); }

template <typename Child>
void dismiss(Child*& child) {
  if (child) std::exchange(child, nullptr)->remove();
}

}  // namespace

void GameScene::onEnter() {
  seedRandomFromClock();
  if (gl_iGame_Stage == cutSceneStage && gl_iCutScene <= cutSceneStage) {
    gl_iCutScene = cutSceneStage;
    cutSceneLayer = &addChild(CutSceneLayer::create(), Z::CutScene);
  } else {
    const StageRow& stage = currentStage();
    initGame();
    loadStage();
    if (stage.hasPauseMenu) {
      subMenuLayer = &addChild(SubMenuLayer::create(), Z::PauseMenu);
    }
    earthquakeEnabled = !stage.quakeMissions.empty();
    if (earthquakeEnabled) {
      addChild(EarthQuakeLayer::create(), Z::Pulses);
      gl_iEarthquake_Cnt = stage.asksForQuakes ? untilAskedFor : usualCalm();
      everySecond_.schedule(1.0);
    }
  }
  // After the stage's own procedures: the host must see an earthquake's scroll arrive before the
  // stage answers that with the hero's pose.
  everyFrame_.schedule();
}

void GameScene::initGame() {
  gl_iBgScroll_Mode = Mode::FreePlay;
  gl_pBgScroll = gl_pBgScroll_Temp = {};
  gl_isBgMove = false;
  gl_iBgScroll_value = static_cast<int>(ZQConvertPoint(scrollStep));
  gl_isSubMenu = false;
  gl_iMission = 0;
  gl_isEarthquake = false;

  isHeroAc_ing = false;
  gl_iHero_playAc = 0;
  isZibbleSkill_Eff = false;

  gl_iObj_State = {};
  gl_iObj_LayerLoc = {};
  gl_iObj_Command = {};
  gl_iObj_TouchCnt = {};
  gl_pObj_Pos = {};
  gl_iSelect_Obj = noObject;
  gl_pSelect_ObjPos = {};
  gl_isCmdSuccess = false;

  gl_isInvenOpen = false;
  gl_iInven_Item = {};
  gl_iInvenItem_Cnt = 0;
  gl_iInven_Select_Item = noItem;
  gl_iInven_Skill = {};
  gl_iInvenSkill_Cnt = currentStage().colours;
  std::copy_n(coloursInOrderWon.begin(), gl_iInvenSkill_Cnt, gl_iInven_Skill.begin());
  gl_iInven_Select_Skill = Skill::Zibble;

  fullScrRect = &addChild(std::make_shared<ColourLayer>(Colour{.alpha = 0}, gl_WinSize), Z::Flash);
}

void GameScene::loadStage() {
  const StageRow& stage = currentStage();
  bgImgSize = stage.room;
  stageLayer = &addChild(stage.create(), stage.stage + 1);
  startMusic(stage.music);
}

void GameScene::removeChildLayer() {
  if (auto* vinGameLayer = dynamic_cast<VinGameLayer*>(stageLayer)) vinGameLayer->cancel_game();
  dismiss(stageLayer);
  dismiss(cutSceneLayer);
  dismiss(invenLayer);
  dismiss(skillGameLayer);
  dismiss(subMenuLayer);
  dismiss(fullScrRect);
  removeAllChildren();
}

void GameScene::vMainProc() {
  if (subMenuLayer && subMenuLayer->isSubMenuSetOK()) subMenuLayer->playPauseCallback();
  if (earthquakeEnabled && gl_isEarthquake && gl_iBgScroll_Mode == Mode::FreePlay && !gl_isBgMove) {
    earthquakeAction();
  }

  switch (gl_iMove_Scene) {
    case SceneRequest::Finished: return finishStage();
    case SceneRequest::Ending: return showEnding();
    case SceneRequest::MainMenu: return goHome();
    default: break;
  }

  serveOverlayRequests();
  if (fullScrRect && isZibbleSkill_Eff) effctRectLayer();
}

void GameScene::serveOverlayRequests() {
  switch (std::exchange(gl_iDel_Layer, Overlay::None)) {
    case Overlay::Inventory: dismiss(invenLayer); break;
    case Overlay::SkillGame: dismiss(skillGameLayer); break;
    case Overlay::None: break;
  }
  switch (std::exchange(gl_iAdd_Layer, Overlay::None)) {
    case Overlay::Inventory: invenLayer = &addChild(InvenLayer::create(), Z::Ring); break;
    case Overlay::SkillGame:
      skillGameLayer = &addChild(SkillGameLayer::create(), Z::TimingGame);
      break;
    case Overlay::None: break;
  }
}

void GameScene::effctRectLayer() {
  fullScrRect->run(sequence(fadeIn(1.6), delay(0.2), fadeOut(1.0)));
  isZibbleSkill_Eff = false;
}

void GameScene::finishStage() {
  const bool wasCutScene = cutSceneLayer != nullptr;
  removeChildLayer();
  if (wasCutScene) {
    ++gl_iCutScene;
  } else {
    // Each step of the shaft names the next, and the last one names the first again.
    if (gl_iGame_Stage != shaftStage || gl_iScene_Step == ShaftStep::Digging) ++gl_iGame_Stage;
    if (gl_iGame_Stage > gl_iSuccess_Stage) {
      gl_iSuccess_Stage = gl_iGame_Stage;
      DataControl::shared()._saveSceneData();
    }
  }
  handOver(LoadingScene::init());
}

// The stage stays, to be seen through the cross-fade.
void GameScene::showEnding() {
  // A menu left open would freeze the cross-fade and silence the music, which the ending keeps.
  if (subMenuLayer && gl_isSubMenu) subMenuLayer->playPauseCallback();
  gl_isCredit = true;
  handOver(EndingScene::init(), endingFadeSeconds);
}

void GameScene::goHome() {
  removeChildLayer();
  handOver(HelloWorld::init());
}

// From here on the host serves nothing, though a stage may repeat its request while it fades.
void GameScene::handOver(std::shared_ptr<Scene> next, double crossFadeSeconds) {
  gl_iMove_Scene = SceneRequest::None;
  everyFrame_.unschedule();
  everySecond_.unschedule();
  director().replaceScene(std::move(next), crossFadeSeconds);
}

void GameScene::earthquake_Count() {
  if (gl_isEarthquake && gl_iBgScroll_Mode == Mode::Event) {
    gl_isEarthquake = false;
    gl_iEarthquake_Cnt = calmAfterDroppedQuake();
    return;
  }
  if (gl_isEarthquake || gl_isSubMenu || gl_isInvenOpen) return;
  if (gl_iBgScroll_Mode != Mode::FreePlay) return;

  const StageRow& stage = currentStage();
  if (!stage.asksForQuakes && gl_iEarthquake_Cnt > 0) --gl_iEarthquake_Cnt;
  if (gl_iEarthquake_Cnt > 0 || isHeroAc_ing || !stage.quakesIn(gl_iMission)) return;

  gl_isBgMove = true;  // the room first scrolls to the hero
  beginEarthquake();
  gl_iEarthquake_Cnt = usualCalm();
}

// The light shake. It starts over in every frame until the hero takes his pose, and outlasts that.
void GameScene::earthquakeAction() {
  const Action up = moveBy(0.1, {-3, 3});
  const Action down = moveBy(0.1, {-3, -3});
  const Action cycle = sequence(thereAndBack(up), thereAndBack(down), down, backInPlace());
  stageLayer->stopAllActions();
  stageLayer->run(
      sequence(repeat(6, cycle), backInPlace(), call([this] { set_earthquake_result(); })));
}

void GameScene::set_earthquake_result() {
  if (gl_isEarthquake_Success) {
    // An event that has taken over meanwhile keeps the controls, and so does what follows it.
    if (gl_isEarthquake && gl_iBgScroll_Mode == Mode::FingerCount) {
      gl_iBgScroll_Mode = Mode::FreePlay;
    }
    gl_isEarthquake = false;
  } else {
    const Action cycle = sequence(thereAndBack(moveBy(0.05, {-15, 15})),
                                  thereAndBack(moveBy(0.05, {-15, -15})), backInPlace());
    stageLayer->stopAllActions();
    stageLayer->run(sequence(repeat(10, cycle), backInPlace()));
  }
  gl_isTouchChange = true;
}

}  // namespace zibble
