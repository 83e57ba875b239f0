/*
 * Turns the walkthrough's moves into touches and waits, and clears away whatever stands between
 * the player and free play. takeTurn() looks at the game afresh: in free play it attempts one
 * move, otherwise cope() deals with the event, menu or small game in the way. keepTrying() repeats
 * such turns until one succeeds or time runs out, so a failed attempt only has to return false.
 * Time is counted in the host's frames, so a turn must advance at least one, or those loops would
 * never end. While playUntil() runs, stop_ lets its condition cut short the waits inside a turn.
 */
#include "support/scripted_player.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "host/ring.h"
#include "host/skill_game_layer.h"
#include "support/menu_player.h"

namespace support {
using namespace zibble;
namespace {

using Kind = Move::Kind;

// A person's pace, in seconds.
constexpr double glance = 0.1;
constexpr double lookAtArrow = 0.75;
constexpr double lookAtRing = 0.6;
constexpr double lookAtMenu = 1;
constexpr double beforeFirstMarble = 0.4;
constexpr double betweenMarbles = 0.25;

// How long things take at most, in seconds.
constexpr double longestScroll = 10;
constexpr double longestQuake = 20;
constexpr double longestCalm = 200;

// The room follows a finger at half its speed, in steps that must exceed 20 points.
constexpr double dragStep = 24;
// The stroke is centred in the window, so at this length both of its ends stay inside.
constexpr double longestDrag = 0.7;  // of the window
// The finger rests this long before it lifts, so that the room does not run on afterwards.
constexpr int framesToLoseFling = 9;
constexpr double strokeLength = 200;  // design units
constexpr int strokeSteps = 8;

// The larger of the two components, not the straight distance: (30, -40) gives 40.
double lengthOf(Vec2 way) { return std::max(std::abs(way.x), std::abs(way.y)); }
bool modeIs(Mode mode) { return gl_iBgScroll_Mode == mode && stageShowing(); }
bool isQuaking() { return gl_isEarthquake && stageShowing(); }

Vec2 withinWindow(Vec2 point) {
  return {std::clamp(point.x, 1.0, gl_WinSize.width - 1),
          std::clamp(point.y, 1.0, gl_WinSize.height - 1)};
}

// The hero goes before objects: a point in his box never counts as a hit on an object, even if one
// lies there.
bool hits(const StageLayer& stage, const Move& move, Vec2 inRoom) {
  const bool onHero = stage.heroBox().contains(inRoom);
  return move.kind == Kind::TapHero ? onHero : !onHero && stage.objectAt(inRoom) == move.object;
}

// Points of the room at which a tap hits the move's target, those in the thick of them first.
std::vector<Vec2> targetsOf(const Move& move) {
  // A stage must be showing, which callers have to make sure of first.
  const StageLayer& stage = *stageShowing();
  const Rect box = move.kind == Kind::TapHero ? stage.heroBox() : stage.object(move.object).box();
  const Rect room{0, 0, bgSize.width, bgSize.height};
  constexpr int across = 11;

  std::vector<Vec2> points;
  Vec2 sum;
  for (int row = 0; row < across; ++row) {
    for (int column = 0; column < across; ++column) {
      // The points are the centres of an 11 by 11 grid over the box: column 0 lies at 0.5 / 11 of
      // its width, column 5 exactly halfway.
      const Vec2 point = Vec2{box.x, box.y} + box.size().at(Vec2{column + 0.5, row + 0.5} / across);
      if (!room.contains(point) || !hits(stage, move, point)) continue;
      points.push_back(point);
      sum += point;
    }
  }
  // The middle is the mean of the points that hit, not the centre of the box, so a partly covered
  // target is tapped well inside what is left of it. The divisor of at least 1 covers the case of
  // no points.
  const Vec2 middle = sum / std::max<double>(1, points.size());
  std::ranges::stable_sort(points, {}, [middle](Vec2 point) { return lengthOf(point - middle); });
  return points;
}

std::optional<Vec2> firstInWindow(const std::vector<Vec2>& pointsOfRoom) {
  for (const Vec2 point : pointsOfRoom) {
    // The scroll offset added to a point of the room gives its point in the window. Subtracting it
    // goes back.
    if (isTouchable(point + gl_pBgScroll)) return point + gl_pBgScroll;
  }
  return std::nullopt;
}

// An object in either of these two states answers even while it is playing. In other states it
// must have stopped first.
bool answersTaps(const Move& move) {
  if (move.kind == Kind::TapHero) return !isHeroAc_ing;
  const ObjState state = stateOf(move.object);
  return state == ObjState::WantsItem || state == ObjState::AlwaysTappable ||
         !stageShowing()->isPlaying(move.object);
}

}  // namespace

// --- Playing on ---

bool ScriptedPlayer::playUntil(const std::function<bool()>& condition, double mostSeconds) {
  bool met = false;
  // Once the condition has held, met stays true, even if the game moves on before anyone looks
  // again. Waits deep inside a turn ask the same function through stop_.
  const std::function<bool()> stop = [&] { return met = met || condition(); };
  stop_ = &stop;
  keepTrying(
      [&] {
        if (!stop()) takeTurn();
        return stop();
      },
      mostSeconds);
  // stop_ points at a local of this call and must not outlive it.
  stop_ = nullptr;
  return met;
}

bool ScriptedPlayer::finishStage() {
  // The stage is captured when the call is made, so the condition compares against where the
  // player began.
  return playUntil([stage = gl_iGame_Stage] {
    return gl_iGame_Stage != stage || screenShowing() == Screen::Ending;
  });
}

bool ScriptedPlayer::finishStep() {
  return playUntil([stage = gl_iGame_Stage, step = gl_iScene_Step] {
    return gl_iGame_Stage != stage || gl_iScene_Step != step || screenShowing() == Screen::Ending;
  });
}

void ScriptedPlayer::takeTurn() {
  if (isFreePlay()) {
    const Move move = Walkthrough::consult(*stageShowing());
    // The pause follows only a move that was taken. A failed attempt and Wait have already used
    // their frame.
    if (attempt(move) && move.kind != Kind::Wait) wait(glance);
  } else {
    cope();
  }
}

void ScriptedPlayer::cope() {
  const long before = host_.frames();
  if (screenShowing() == Screen::MemoryGame) {
    playMemoryGame();
  } else if (gl_isSubMenu) {
    tapIfShowing(button::resume);
  } else if (isQuaking()) {
    holdEarthquake();
  } else if (modeIs(Mode::Command) || modeIs(Mode::Inventory)) {
    hands_.tap(emptySpot());
    wait(glance);
  } else if (modeIs(Mode::HeroDown)) {
    pokeHero();
  } else if (modeIs(Mode::SkillGame)) {
    winTimingGame();
  }
  // Some branches can return without a frame having passed, for instance when a wait is
  // interrupted at once. This keeps the promise that a turn takes at least one.
  if (host_.frames() == before) hands_.waitFrames(1);
}

void ScriptedPlayer::headFor(int stage) {
  // During a cross-fade the screen counts as loading, so nothing is tapped until it is over.
  switch (director().isCrossFading() ? Screen::Loading : screenShowing()) {
    case Screen::Title:
      hands_.wait(lookAtMenu);
      hands_.tap(gl_WinSize.centre());
      break;
    case Screen::Menu: {
      // Each call makes one tap and the next reads the ring again, so the arrow is pressed until
      // the ring offers the stage or 0.
      const int offered = stageOnRing();
      tapIfShowing(offered == 0 || offered == stage ? menu::playButton : menu::leftArrow);
      break;
    }
    // Leaving takes two calls: the first opens the pause menu, the second taps home in it.
    case Screen::Stage: tapIfShowing(gl_isSubMenu ? button::home : button::pause); break;
    case Screen::MemoryGame: return playMemoryGame();  // there is no other way out
    default: return hands_.waitFrames(1);
  }
  hands_.wait(lookAtMenu);
}

bool ScriptedPlayer::keepTrying(const std::function<bool()>& turn, double mostSeconds) {
  // The limit is checked between turns only, so a long last turn may run past it and still
  // succeed.
  const long last = host_.frames() + framesIn(mostSeconds);
  while (host_.frames() <= last) {
    if (turn()) return true;
  }
  return false;
}

bool ScriptedPlayer::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
  // Nobody waits on in front of a stage that has gone, whoever took it away.
  const StageLayer* stage = stageShowing();
  // The pointer alone would not do, as a new stage could be built at the old address. The weak
  // pointer tells that the old one has gone.
  const std::weak_ptr<const Node> waitsOn = stage ? stage->shared_from_this() : nullptr;
  const auto isGone = [&] { return stage && (waitsOn.expired() || stageShowing() != stage); };
  const auto givesUp = [&] { return isInterrupted() || gl_isSubMenu || isGone(); };
  // Giving up also ends the inner wait, so it is asked again afterwards. It wins even if the
  // condition holds in the same frame.
  return hands_.waitUntil([&] { return givesUp() || condition(); }, mostSeconds) && !givesUp();
}

bool ScriptedPlayer::wait(double seconds) {
  const long last = host_.frames() + framesIn(seconds);
  // Waiting on the frame count rather than calling hands_.wait() lets the pause be interrupted.
  // The limit is the same number of frames, but the condition is looked at first, so a full wait
  // returns true.
  return waitUntil([&] { return host_.frames() >= last; }, seconds);
}

void ScriptedPlayer::tapIfShowing(const char* picture) {
  if (const Sprite* sprite = spriteShowing(picture)) {
    hands_.tap(*sprite);
  } else {
    hands_.waitFrames(1);
  }
}

// --- Moves ---

bool ScriptedPlayer::reachFreePlay() {
  return keepTrying([this] {
    if (!isFreePlay()) cope();
    return isFreePlay();
  });
}

bool ScriptedPlayer::perform(const Move& move) {
  return keepTrying([&] { return reachFreePlay() && attempt(move); });
}

bool ScriptedPlayer::bringIntoView(int object) {
  return keepTrying([&] { return reachFreePlay() && approach(Move::tap(object)); });
}

// One try, from free play. It takes at least a frame.
bool ScriptedPlayer::attempt(const Move& move) {
  switch (move.kind) {
    case Kind::Wait: hands_.waitFrames(1); return true;
    // dragTowards() is true while the room still moves, so the move is done when a drag no longer
    // gets anywhere, or when free play has ended.
    case Kind::DragTo: return !dragTowards(move.offset) || !isFreePlay();
    case Kind::Tap:
    case Kind::TapHero: return attemptTap(move);
    case Kind::Swipe: return attemptTap(move) && wait(lookAtArrow) && obeyArrow();
    case Kind::UseItem:
    case Kind::UseSkill: break;
  }
  // The tap asks for the ring, the choice is made in it, and the move counts once the ring has
  // closed, for which 1.2 seconds are allowed.
  return attemptTap(move) &&
         (move.kind == Kind::UseItem ? chooseItem(move.item) : chooseSkill(move.skill)) &&
         waitUntil([] { return !gl_isInvenOpen; }, 2 * lookAtRing);
}

bool ScriptedPlayer::attemptTap(const Move& move) {
  const auto point = approach(move);
  if (!point) return false;
  if (!answersTaps(move)) {
    hands_.waitFrames(1);
    return false;
  }
  hands_.press(*point);
  hands_.waitFrames(1);
  // Judged with the finger down, since the room or the hero may have moved during that frame, and
  // before the lift, which may end free play.
  const bool lands = isFreePlay() && hits(*stageShowing(), move, *point - gl_pBgScroll);
  hands_.lift();
  hands_.waitFrames(1);
  return lands;
}

// Where the target is in the window. If it isn't there, this drags or waits instead.
std::optional<Vec2> ScriptedPlayer::approach(const Move& move) {
  // While the room is moving, its points would be out of date at once, so there are no targets and
  // the turn just waits.
  const std::vector<Vec2> targets = gl_isBgMove ? std::vector<Vec2>{} : targetsOf(move);
  if (const auto point = firstInWindow(targets)) return point;
  if (targets.empty()) {
    hands_.waitFrames(1);
  } else {
    // This is the offset that brings the best target to the centre: with the centre at x = 500 and
    // the target at 800 in the room, it is -300.
    dragTowards(gl_WinSize.centre() - targets.front());
  }
  return std::nullopt;
}

// One drag, without a fling. False if the room is there already, or goes no nearer.
bool ScriptedPlayer::dragTowards(Vec2 offset) {
  const Vec2 before = gl_pBgScroll;
  const Vec2 most = gl_WinSize.at({longestDrag, longestDrag});
  const Vec2 wanted = (offset - before) * 2;
  const Vec2 way{std::clamp(wanted.x, -most.x, most.x), std::clamp(wanted.y, -most.y, most.y)};
  // Rounding down keeps each step at 24 points or more along the longer axis. If the room has 60
  // points to go, the finger goes 120 in 5 steps; below 12 points there is no step and the room
  // counts as there.
  const int steps = std::min(strokeSteps, static_cast<int>(lengthOf(way) / dragStep));
  if (steps == 0) {
    hands_.waitFrames(1);
    return false;
  }

  const Vec2 from = gl_WinSize.centre() - way / 2;
  hands_.press(from);
  for (int step = 1; step <= steps; ++step) {
    hands_.waitFrames(1);
    hands_.move(from + way * step / steps);
  }
  hands_.waitFrames(framesToLoseFling);
  hands_.lift();
  hands_.waitFrames(1);
  return lengthOf(gl_pBgScroll - before) > dragStep;
}

std::optional<Vec2> ScriptedPlayer::pointOn(int object) {
  return stageShowing() ? firstInWindow(targetsOf(Move::tap(object))) : std::nullopt;
}

Vec2 ScriptedPlayer::emptySpot() {
  constexpr Vec2 corner{2, 2};  // no ring reaches it
  const StageLayer* stage = stageShowing();
  if (!stage || gl_isInvenOpen) return corner;
  // Walks diagonally from the corner, by 2% of the width and 5% of the height at a time, to the
  // first point clear of the objects and the hero.
  for (Vec2 point = corner; point.y < gl_WinSize.height; point += gl_WinSize.at({0.02, 0.05})) {
    const Vec2 inRoom = point - gl_pBgScroll;
    if (stage->objectAt(inRoom) == noObject && !stage->heroBox().contains(inRoom)) return point;
  }
  return corner;
}

bool ScriptedPlayer::obeyArrow() {
  // The room may scroll before the arrow can be used, and the arrow may be gone by then.
  if (!waitUntil([] { return !gl_isBgMove; }, longestScroll) || !modeIs(Mode::Command)) {
    return false;
  }
  // The selected position is in the room, and the stroke is in the window. Both ends are clamped,
  // as the object may lie near an edge.
  const Vec2 centre = gl_pSelect_ObjPos + gl_pBgScroll;
  hands_.swipe(withinWindow(centre), withinWindow(centre + design(wayOfArrow() * strokeLength)),
               strokeSteps);
  return !modeIs(Mode::Command);
}

bool ScriptedPlayer::chooseItem(int item) {
  const auto held = itemsHeld();
  // An item that is not held gives the index past the end, which choose() turns down if it is not
  // below the count.
  return choose(button::items, std::ranges::find(held, item) - held.begin(), gl_iInvenItem_Cnt) &&
         gl_iInven_Select_Item == item;
}

bool ScriptedPlayer::chooseSkill(Skill skill) {
  const int slot = std::ranges::find(gl_iInven_Skill, skill) - gl_iInven_Skill.begin();
  return choose(button::skills, slot, gl_iInvenSkill_Cnt) && gl_iInven_Select_Skill == skill;
}

bool ScriptedPlayer::choose(const char* listButton, int slot, int slots) {
  const auto isOpen = [] { return modeIs(Mode::Inventory) && gl_isInvenOpen; };
  if (slot >= slots) return false;
  // The wait also ends when the inventory mode does, so a ring that will not open is noticed at
  // once instead of after ten seconds.
  if (!waitUntil([&] { return isOpen() || !modeIs(Mode::Inventory); }, longestScroll)) return false;
  if (!isOpen() || !wait(lookAtRing) || !isOpen()) return false;
  tapIfShowing(listButton);
  // The ring can close during either pause, so it is checked again before each tap.
  if (!wait(lookAtRing) || !isOpen()) return false;
  // The places of the slots depend on how many there are, so the count must be that of the list
  // just opened.
  hands_.tap(ring::slots(gl_pInvenPos, slots).at(slot));
  return true;
}

// --- Earthquakes and the two games ---

bool ScriptedPlayer::holdEarthquake() {
  if (!waitUntil(isQuaking, longestCalm) || isInterrupted()) return false;
  const Vec2 spot = emptySpot();
  hands_.press(spot, 0);
  hands_.press(spot, 1);
  hands_.waitFrames(1);
  // The count is cleared when it has been judged. Fingers that stayed until the calm would tap.
  waitUntil([] { return !isQuaking() || !gl_isTouches[0] || !gl_isTouches[1]; }, longestQuake);
  hands_.lift(0);
  hands_.lift(1);
  hands_.waitFrames(1);
  return waitUntil([] { return !isQuaking(); }, longestQuake) && gl_isEarthquake_Success;
}

bool ScriptedPlayer::failEarthquake() {
  return waitUntil(isQuaking, longestCalm) &&
         waitUntil([] { return !isQuaking(); }, longestQuake) && modeIs(Mode::HeroDown);
}

bool ScriptedPlayer::standHeroUp() {
  return waitUntil([] { return modeIs(Mode::HeroDown); }, longestQuake) && keepTrying([this] {
           pokeHero();
           return !modeIs(Mode::HeroDown);
         });
}

// The room can't be dragged while he lies.
void ScriptedPlayer::pokeHero() {
  // While he is acting he is left alone, and the turn only passes a frame.
  const auto point = isHeroAc_ing ? std::nullopt : firstInWindow(targetsOf(Move::tapHero()));
  if (point) {
    hands_.tap(*point);
  } else {
    hands_.waitFrames(1);
  }
}

bool ScriptedPlayer::winTimingGame() {
  // Looked up anew each time, because the layer may have gone between two marbles.
  const auto game = [] { return findNode<SkillGameLayer>(); };
  const int skills = gl_iInvenSkill_Cnt;
  if (!waitUntil(game, longestScroll)) return false;

  const long start = host_.frames();
  for (int marble = 0; marble < ring::mostSlots; ++marble) {
    // Times are counted from the start, so the frames spent on a tap do not add up: marble 2 is
    // due at 0.4 + 2 * 0.25 = 0.9 seconds.
    const long due = start + framesIn(beforeFirstMarble + marble * betweenMarbles);
    if (!waitUntil([&] { return host_.frames() >= due; }, 1) || !game()) return false;
    hands_.tap(*game()->children().at(1 + marble));  // the first is the large one
  }
  // Winning shows only in the number of skills, which must have grown by the time the mode ends.
  return waitUntil([] { return !modeIs(Mode::SkillGame); }, longestScroll) &&
         gl_iInvenSkill_Cnt > skills;
}

bool ScriptedPlayer::loseTimingGame() {
  const int skills = gl_iInvenSkill_Cnt;
  return waitUntil([] { return modeIs(Mode::SkillGame); }, longestScroll) &&
         waitUntil([] { return !modeIs(Mode::SkillGame); }, longestScroll) &&
         gl_iInvenSkill_Cnt == skills;
}

void ScriptedPlayer::playMemoryGame() {
  // The watcher looks at the board before it is asked whether it wants a tap, and again on each
  // later turn.
  memory_.watch();
  if (memory_.wantsTap()) {
    hands_.tap(memory_.answer());
  } else {
    hands_.waitFrames(1);
  }
}

}  // namespace support
