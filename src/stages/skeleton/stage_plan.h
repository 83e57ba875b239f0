// Everything about a stage that can be said in a table. The skeleton builds and runs the stage
// from it, and never asks which stage it is in.
//
// A plan is made when its layer is, so it can use design(), the window's size and bgImgSize.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "shell/toolkit.h"
#include "stages/skeleton/clips.h"

namespace zibble {

class Scenery;

// The z-orders that all stages share: in the layer, and in the room.
inline constexpr int roomZ = 15;  // of the scroll node
inline constexpr int objectZ = 8;
inline constexpr int heroZ = 14;
inline constexpr int dimZ = 21;
inline constexpr int selectedZ = 22;
inline constexpr int interfaceZ = 23;
inline constexpr int effectZ = 27;

// A parent is named by its key, or by one of these.
inline constexpr int roomKey = 0;
inline constexpr int onScrollNode = -1;
inline constexpr int onLayer = -2;  // kept in step with the room by set_BgPos()

inline constexpr int noKey = -1;
inline constexpr Vec2 centred{0.5, 0.5};

// The cut that shows a sheet's first frame.
constexpr Rect firstCell(double width, double height) { return {0, 0, width, height}; }
constexpr Rect firstCell(const Sheet& sheet) {
  return firstCell(sheet.frameWidth, sheet.frameHeight);
}
// The cut to the left of it, which has a frame's size and shows nothing.
constexpr Rect emptyCell(double width, double height) { return {-width, 0, width, height}; }
constexpr Rect emptyCell(const Sheet& sheet) {
  return emptyCell(sheet.frameWidth, sheet.frameHeight);
}

// A transparent sprite still answers taps; a hidden one does not.
enum class Look { Shown, Hidden, Transparent };

enum class Stored {
  FullSize,
  HalfSize,       // the half-size art as it is, and doubled on the other devices
  HalfOfEachSet,  // doubled on every device
};

// A picture of the scenery. Measures are design units, at the size in which it is seen.
struct Piece {
  int key;
  std::string picture;
  Vec2 corner;  // its lower-left corner in its parent, whatever its anchor
  int z;
  int parent = roomKey;
  Vec2 anchor;
  std::optional<Rect> cut;
  Stored stored = Stored::FullSize;
  Look look = Look::Shown;
  bool mirrored = false;
  bool crisp = false;  // drawn without smoothing
};

// Adds a shared room's pieces to a stage's own. Of two pieces at one z, the one with the higher key
// lies on top, so the whole list is put in the order of the keys.
inline void addInKeyOrder(std::vector<Piece>& pieces, const std::vector<Piece>& more) {
  std::ranges::copy(more, std::back_inserter(pieces));
  std::ranges::sort(pieces, {}, &Piece::key);
}

enum class Shake { None = 0, Vertical = 1, Sideways = 2 };

// Something in the room that the player can touch. Taps try the objects in the table's order.
struct ObjectRow {
  std::string picture;
  Vec2 corner;
  ObjState state;
  Command command = Command::None;
  int touchCount = 0;
  Shake shake = Shake::None;  // of the room, when the object changes
  int z = objectZ;
  std::optional<int> zAfterSelection;  // where it goes back to, if not to z
  std::optional<Rect> cut;
  Stored stored = Stored::FullSize;
  Look look = Look::Shown;
  bool crisp = false;
};

struct Portal {
  Vec2 position;  // in points
  int z = 9;
  double rotation = 0;
};

struct ClipRow {
  int key;
  Clip clip;
  std::optional<double> delay;  // if this stage times it differently
};

// What the hero stands on during play, which decides where he can be tapped.
enum class Stance { Floor, LeftWall, RightWall };

struct HeroPlan {
  int heroKey;
  int heroIdleKey;
  int heroWaitKey;
  int earthquakeKey = noKey;
  // The clips that the three keys above don't place, or that are timed differently here.
  std::vector<ClipRow> clips;

  Vec2 start;  // in points
  int parent = roomKey;
  double scale = 1;
  double rotation = 0;
  int opacity = opaque;
  Stance stance = Stance::Floor;

  std::vector<int> waitsIn;        // the missions in which he gets bored
  std::vector<int> answersTapsIn;  // and those in which he answers a tap
  bool silentWow = false;
  bool springSoundsTwice = false;
  bool turnsToAbsorb = false;
};

struct ScrollPlan {
  Vec2 start;  // in points
  bool upAndDownOnly = false;
  bool stoppedByTouchInAnyMode = true;
  bool sceneryFollowsEveryStep = false;  // and not only once a frame
};

// How the arrow shows one command, and what counts as obeying it. Points from the object's centre.
struct ArrowRow {
  Command command;
  Vec2 start;
  double rotation;
  Vec2 stroke;
  double reach = ZQConvertPoint(40);  // how far the finger must get past `origin`
  Vec2 origin;
};

struct ArrowPlan {
  int cmdArrowKey = noKey;       // the sweeping arrow
  int sidewaysArrowKey = noKey;  // the double-headed one, which stands still
  std::vector<ArrowRow> departures;
  bool popsObject = true;
  bool stopsObject = false;
};

enum class Effect {
  Vanish = 0,
  Sparkle = 1,
  Ripple = 2,
  Dust = 3,
  Burst = 4,
  Cloud = 5,
  Flower = 6,
  Ice = 7,
  Hole = 9,
  OrangeSpot = 10,
  OrangeFire = 11,
  Bridge = 12,
  Sand = 20,
  Fire = 30,
  FailedSkill = 31,
  // 32 plus the skill.
  Red = 32,
  Orange = 33,
  Green = 35,
  Zibble = 38,
};

struct EffectRow {
  Effect id;
  const char* description;
  // Its own places, in points. Without any it is made and drawn at gl_pParticle_Pos.
  std::function<std::vector<Vec2>(const Scenery&)> places;
  std::optional<Sound> sound;  // when it is drawn
  double scale = 1;
  double rotation = 0;
  bool endless = false;
  bool outlastsRemoval = false;  // and is left to burn out
  int parent = roomKey;
  int z = effectZ;
};

// The room's hand points at an object; a tap on it hands over to the ring's hand, and a ring that
// closes without an item hands back.
struct Lesson {
  int object;
  Tutorial roomStep;
  Tutorial firstRingStep;
  Tutorial lastRingStep;
  Skill needs = Skill::Zibble;
  bool handsBackFromAnyObject = false;
  double shiftInHandWidths = 0;
};

struct TutorialPlan {
  int tutorialHandKey = noKey;  // its tap animation has the next key
  double fadeSeconds = 0.4;
  std::vector<Lesson> lessons;
};

// The character who gives a new colour for the hero's own.
struct GrantPlan {
  int giver = noObject;
  Skill skill = Skill::None;
};

struct StagePlan {
  int endMission;

  // Each list is built in its order, so parents come before their children.
  std::vector<Piece> backBg;
  std::vector<Piece> mainBg;   // the room picture first
  std::vector<Piece> frontBg;  // fades while the room is dimmed
  std::optional<Portal> portal;
  int objKeyBase;
  std::vector<ObjectRow> objects;
  std::vector<Piece> afterObjects;
  // Those stored at half size are placed by that size, and doubled where they are.
  bool objectsGrowAboutTheirCentre = false;

  HeroPlan hero;
  ScrollPlan scroll;
  ArrowPlan arrow;
  // The stage's own effects, and the common ones that look different here.
  std::vector<EffectRow> effects;
  TutorialPlan tutorial;
  GrantPlan grant;

  int speedButtonKey;
  bool speedCarriesOverToNextEvent = false;
  bool speedButtonAlwaysSetsScrollStep = false;  // even while the hero has no event
  bool inactiveObjectsLetTapsThrough = false;
  bool ripplesAfterEveryTouch = false;
};

// The room's size in points, and the offset that shows its top right corner.
inline Size roomSize() { return design(bgImgSize); }
inline Vec2 farthestScroll() {
  return {gl_WinSize.width - roomSize().width, gl_WinSize.height - roomSize().height};
}

}  // namespace zibble
