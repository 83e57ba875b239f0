// The state that crosses from one class to another. Screens, stages and overlays don't call each
// other: they write here, and whoever is concerned looks every frame. It all runs on one thread.
#pragma once

#include <array>

#include "engine/geometry.h"
#include "engine/platform.h"
#include "shell/codes.h"

namespace zibble {

template <typename T>
using PerObject = std::array<T, 20>;
// By the key of a stage's image dictionary.
template <typename T>
using PerKey = std::array<T, 69>;
// By the slot of the inventory ring.
template <typename T>
using PerSlot = std::array<T, 7>;

// Start-up, window and device
inline Size gl_WinSize;
inline Size gl_WinSizeInPixels;  // as it was before the switch to high resolution
inline bool isNotRetina;         // a small screen without high resolution: the art is half size
inline RootState gl_CurrLayer;
inline Size bgImgSize;  // the current room in design units
inline Size bgSize;     // and in points

// Requests and progress
inline SceneRequest gl_iMove_Scene;
inline Overlay gl_iAdd_Layer;
inline Overlay gl_iDel_Layer;
inline int gl_iGame_Stage;
inline ShaftStep gl_iScene_Step;
inline int gl_iSuccess_Stage;  // the best stage reached; saved
inline int gl_iCutScene;  // the stage whose cut scene is due or running; one more once it has run
inline int gl_iMission;   // each stage names its own
inline Tutorial gl_iTutorial_Step;
inline bool gl_isCredit;
inline MenuPage gl_iMenu_idx;

// Sound
inline bool gl_isSoundOff;  // true means that the sound is ON; saved
inline SoundId gl_soundId;  // an effect that its starter will cut short

// Interaction and scrolling
inline Mode gl_iBgScroll_Mode;
inline bool gl_isSubMenu;       // the pause menu is open
inline bool gl_isBgMove;        // the room scrolls by itself
inline Vec2 gl_pBgScroll;       // where the room's lower-left corner is in the window
inline Vec2 gl_pBgScroll_Temp;  // where the automatic scroll is heading
inline int gl_iBgScroll_value;  // its step, in points a frame
inline Vec2 gl_pParticle_Pos;   // where the next effect shows

// The objects of the current stage
inline PerObject<ObjState> gl_iObj_State;
inline PerObject<Command> gl_iObj_Command;
inline PerObject<int> gl_iObj_TouchCnt;  // taps or pushes still needed
inline PerKey<int> gl_iObj_LayerLoc;     // z-order
inline PerKey<Vec2> gl_pObj_Pos;         // lower-left corner in design units
inline PerKey<int> gl_iObj_Scale;        // 2 for a picture stored at half size
inline int gl_iSelect_Obj;
inline Vec2 gl_pSelect_ObjPos;  // its centre: in the room for the arrow, in the window for the ring
inline bool gl_isCmdSuccess;

// The hero
inline bool isHeroAc_ing;  // he is in a sequence that no reaction may interrupt
inline Reaction gl_Hero_Action;
inline Vec2 gl_pHero_Pos;       // where he starts
inline int gl_iHero_playAc;     // the key of his animation built last, or 0
inline bool isZibbleSkill_Eff;  // asks for the white flash of a colour won

// Inventory and skills
inline PerSlot<Skill> gl_iInven_Skill;
inline int gl_iInvenSkill_Cnt;
inline PerSlot<int> gl_iInven_Item;
inline int gl_iInvenItem_Cnt;
inline Skill gl_iInven_Select_Skill;  // the ring's answer
inline int gl_iInven_Select_Item;
inline bool gl_isInvenOpen;
inline bool gl_isInvenOpenAc;  // the ring's buttons are still popping out
inline Vec2 gl_pInvenPos;      // the ring's centre
inline Skill gl_iGet_Skill;    // what the timing game is played for
inline bool gl_isSkillSuccess;
inline int iLastNum;  // the timing game's marble tapped last

// Earthquakes
inline bool gl_isEarthquake;
inline int gl_iEarthquake_Cnt;  // seconds to the next one
inline bool gl_isEarthquake_Success;
inline std::array<bool, 2> gl_isTouches;  // counts the fingers down, up to two
inline bool gl_isTouchChange;             // the pulses must be drawn anew

// The current drag
inline Vec2 _touchPressedPoint;  // where it started, then its previous step
inline Vec2 _touchDragedPoint;   // its latest point
inline Vec2 _touchMovingPoint;   // its latest step
inline bool _isTouchDraged;
inline bool _isCheckDelayTime;  // the drag timer runs
inline int _dragIntervalTime;   // ticks for which the finger has rested
inline Vec2 _dragPointLength;   // the fling

// Puts everything above back to zero, as it is when the program is loaded.
void resetGameState();

// True if this is the pending scene request, which is then cleared. Any other stays pending.
bool takeRequest(SceneRequest request);

// Whether the hero holds a colour. Each one that he wins lands in a slot of its own.
bool holdsSkill(Skill skill);

// Sets an earthquake off, with no finger counted yet. It counts as held until the stage finds
// otherwise.
void beginEarthquake();

}  // namespace zibble
