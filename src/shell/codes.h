// The codes in which the parts of the game talk to each other through the shared state.
#pragma once

// The game is written in the engine's vocabulary.
namespace engine {}
namespace zibble {
using namespace engine;

inline constexpr int firstStage = 1;
inline constexpr int lastStage = 7;

// The stages in which a colour is won. The shaft is played in three steps.
inline constexpr int caveStage = 4;
inline constexpr int towerStage = 5;
inline constexpr int shaftStage = 6;
enum class ShaftStep { Digging = 0, MemoryGame = 1, Plants = 2 };

// The stage before which the cut scene plays.
inline constexpr int cutSceneStage = 3;

// The running scene serves its own requests and leaves the others pending.
enum class SceneRequest {
  None = 0,
  MainMenu = 1,
  StartStage = 2,
  Finished = 6,  // a stage, a step of one, the prologue or the cut scene
  Prologue = 7,
  Ending = 8,
  Title = 9,
};

// The overlays that the stage host adds and removes on request.
enum class Overlay { None = 0, Inventory = 31, SkillGame = 32 };

enum class RootState { NotLaunched = 0, LogoDue = 9, LogoShown = 10 };

enum class MenuPage { Options = 0, Play = 1 };

// Decides who takes the touches over a stage.
enum class Mode {
  FreePlay = 0,
  Command = 1,    // the swipe arrow is open
  Inventory = 2,  // the ring is open, or the room scrolls to where it will open
  Event = 3,      // only the speed button answers
  HeroDown = 4,
  SkillGame = 5,
  FingerCount = 6,  // the earthquake pose; also the bubble that explains the timing game
};

enum class ObjState {
  Hidden = 0,
  Takeable = 1,   // answers a tap unless it is playing
  Tappable = 2,   // likewise
  WantsItem = 3,  // or a skill
  WantsSwipe = 4,
  AlwaysTappable = 5,
  Inactive = 6,
  Taken = 7,
  Done = 9,
};

enum class Command { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, Sideways = 5 };

// What the hero is asked to do. Anything above Busy is a request that waits to be served.
enum class Reaction {
  Idle = 0,
  Busy = 1,
  Surprise = 2,
  Wow = 3,
  Cheer = 4,
  BigWow = 5,
  Eat = 6,
  Miss = 8,
  Absorb = 10,
};

// The colours that the hero can hold. A marble's picture has the number of its colour plus one.
enum class Skill { None = -1, Red = 0, Orange = 1, Green = 3, Zibble = 6 };

// Items and objects are numbered by each stage.
inline constexpr int noItem = -1;
inline constexpr int noObject = -1;

// The stage's hand and the inventory ring's hand take turns along these steps.
enum class Tutorial {
  Start = 0,  // stage 1: tap the first object; later: tap what wants the colour just won
  SwipeDown = 1,
  TakeItem = 2,
  TapTarget = 3,
  OpenItems = 4,
  PickItem = 5,
  Explore = 6,
  TapGiver = 7,
  OpenSkills = 8,
  PickOwnColour = 9,
  OpenSkillsForRed = 10,
  PickRed = 11,
  PickOrange = 12,
  PickGreen = 13,
  Over = 17,
};

}  // namespace zibble
