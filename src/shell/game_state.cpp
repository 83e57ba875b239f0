/*
 * Resets and queries the global variables through which the game's parts communicate.
 * resetGameState returns them to zero values, and the other functions wrap small steps on them
 * that belong together, such as testing a request and clearing it.
 */
#include "shell/game_state.h"

#include <algorithm>
#include <span>

namespace zibble {
namespace {

// Assigns an empty value to each argument in turn, which makes numbers and enums zero and flags
// false.
template <typename... Globals>
void zero(Globals&... globals) {
  ((globals = {}), ...);
}

}  // namespace

// A global missing from these lists keeps its old value. Zero is not always the "none" code:
// gl_iGet_Skill becomes Skill::Red, as None is -1.
void resetGameState() {
  zero(gl_WinSize, gl_WinSizeInPixels, isNotRetina, gl_CurrLayer, bgImgSize, bgSize);
  zero(gl_iMove_Scene, gl_iAdd_Layer, gl_iDel_Layer, gl_iGame_Stage, gl_iScene_Step,
       gl_iSuccess_Stage, gl_iCutScene, gl_iMission, gl_iTutorial_Step, gl_isCredit, gl_iMenu_idx);
  zero(gl_isSoundOff, gl_soundId);
  zero(gl_iBgScroll_Mode, gl_isSubMenu, gl_isBgMove, gl_pBgScroll, gl_pBgScroll_Temp,
       gl_iBgScroll_value, gl_pParticle_Pos);
  zero(gl_iObj_State, gl_iObj_Command, gl_iObj_TouchCnt, gl_iObj_LayerLoc, gl_pObj_Pos,
       gl_iObj_Scale, gl_iSelect_Obj, gl_pSelect_ObjPos, gl_isCmdSuccess);
  zero(isHeroAc_ing, gl_Hero_Action, gl_pHero_Pos, gl_iHero_playAc, isZibbleSkill_Eff);
  zero(gl_iInven_Skill, gl_iInvenSkill_Cnt, gl_iInven_Item, gl_iInvenItem_Cnt,
       gl_iInven_Select_Skill, gl_iInven_Select_Item, gl_isInvenOpen, gl_isInvenOpenAc,
       gl_pInvenPos, gl_iGet_Skill, gl_isSkillSuccess, iLastNum);
  zero(gl_isEarthquake, gl_iEarthquake_Cnt, gl_isEarthquake_Success, gl_isTouches,
       gl_isTouchChange);
  zero(_touchPressedPoint, _touchDragedPoint, _touchMovingPoint, _isTouchDraged, _isCheckDelayTime,
       _dragIntervalTime, _dragPointLength);
}

bool takeRequest(SceneRequest request) {
  if (gl_iMove_Scene != request) return false;
  // Clearing the request on a match means that it is served once; a second call returns false
  // until it is made again.
  gl_iMove_Scene = SceneRequest::None;
  return true;
}

bool holdsSkill(Skill skill) {
  // Only the first gl_iInvenSkill_Cnt entries count. Those beyond may read as Red after a reset,
  // and the count must not exceed the size of the array.
  return std::ranges::count(std::span(gl_iInven_Skill).first(gl_iInvenSkill_Cnt), skill) > 0;
}

void beginEarthquake() {
  gl_isEarthquake = true;
  // Success is assumed from the start and stands unless something clears it.
  gl_isEarthquake_Success = true;
  gl_isTouches = {};
}

}  // namespace zibble
