/*
 * Turns a seeded stream of random numbers into touches, frame by frame. act() checks whether this
 * stage and step still have budget, and pace() then moves between quiet, lurking and bursts, of
 * which only bursts use the budget up. A gesture isn't carried out at once: it is laid down in
 * planned_ as presses, moves and lifts with their frames, and act() plays back those that are due.
 * haunt() has to set the budget before act() does anything, and leave() tells the scripted player
 * how far to hold back meanwhile.
 */
#include "support/noise.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/ring.h"
#include "host/stage_table.h"

namespace support {
using namespace zibble;
namespace {

constexpr double longestCalm = 200;

bool isQuakeComing() {
  const StageRow& stage = currentStage();
  return !stage.asksForQuakes && !gl_isEarthquake && stage.quakesIn(gl_iMission);
}

bool isInWindow(Vec2 point) {
  return Rect{0, 0, gl_WinSize.width, gl_WinSize.height}.contains(point);
}

Vec2 keptInWindow(Vec2 point) {
  return {std::clamp(point.x, 0.0, gl_WinSize.width), std::clamp(point.y, 0.0, gl_WinSize.height)};
}

void collectSprites(const Node& node, std::vector<Vec2>& centres) {
  if (!node.isVisible()) return;
  if (dynamic_cast<const Sprite*>(&node)) centres.push_back(centreOnScreen(node));
  for (const auto& child : node.children()) collectSprites(*child, centres);
}

}  // namespace

// --- When he acts ---

void Noise::haunt(int stage, double secondsAStep) {
  stage_ = stage;
  const long frames = framesIn(secondsAStep);
  budget_ = {{ShaftStep::Digging, frames}};
  if (stage == shaftStage) budget_[ShaftStep::MemoryGame] = budget_[ShaftStep::Plants] = frames;
}

bool Noise::isSpent() const {
  return std::ranges::all_of(budget_, [](const auto& step) { return step.second == 0; });
}

// Null while he has no business here: in another stage, with this step's frames used up, or while
// no stage shows. Outside the shaft the one budget is kept under Digging.
long* Noise::budgetHere() {
  if (gl_iGame_Stage != stage_) return nullptr;
  long& budget = budget_.at(stage_ == shaftStage ? gl_iScene_Step : ShaftStep::Digging);
  return budget > 0 && isStageShowing() ? &budget : nullptr;
}

Noise::Leave Noise::leave() const {
  // Even when he is no longer present, gestures begun earlier may be under way, and the other
  // waits for their last report.
  if (!present_) return planned_.empty() ? Leave::Play : Leave::HandsOff;
  if (phase_ == Phase::Burst && pushesPlayerAside_) return Leave::HandsOff;
  if (gl_isEarthquake && sitsOutQuake_ && !gl_isSubMenu) return Leave::HandsOff;
  return phase_ == Phase::Lurking ? Leave::OnlyCope : Leave::Play;
}

void Noise::act() {
  long* const budget = budgetHere();
  if (budget && !present_) arrive();
  present_ = budget != nullptr;
  if (budget) pace(*budget);

  // A gesture is seen through, even into the next scene.
  while (!planned_.empty() && planned_.begin()->first <= now()) {
    // A multimap keeps equal keys in the order they were added, so reports for the same frame run
    // as planned. A tap that lasts 0 frames relies on it to press before it lifts.
    planned_.extract(planned_.begin()).mapped()();
    lastActive_ = now();
  }
}

// On some visits he is late or slow, so that the last missions get as much noise as the first.
void Noise::arrive() {
  // Stretches the gaps between bursts: 2 to 7 seconds become 0.2 to 0.7 at 0.1, and 4 to 14 at
  // 2.0.
  constexpr std::array tempers{0.1, 0.3, 1.0, 2.0};
  calmness_ = tempers.at(below(tempers.size()));
  beQuiet(chance(0.4) ? between(0, 60) : 0);
  listensFrom_ = phaseEnds_;
}

void Noise::pace(long& budget) {
  const Happenings happenings{gl_iMission,    gl_iBgScroll_Mode, gl_Hero_Action,
                              gl_iSelect_Obj, gl_isEarthquake,   gl_iObj_State};
  // A mission that takes the other a single move would otherwise slip by.
  const bool newMission = std::get<0>(seen_) != gl_iMission;
  // seen_ is brought up to date even while he doesn't listen yet, so an old change can't provoke
  // him later. newMission has to be read before this, while seen_ still holds the earlier mission.
  const bool provoked = std::exchange(seen_, happenings) != happenings && now() >= listensFrom_;
  // Left alone during an earthquake, so that he doesn't change his mind halfway through it.
  if (provoked && !gl_isEarthquake) sitsOutQuake_ = chance(0.4);

  switch (phase_) {
    case Phase::Quiet:
      if (now() >= phaseEnds_ || (provoked && chance(newMission ? 0.6 : 0.2))) beginBurst();
      break;
    case Phase::Lurking:
      lastActive_ = now();
      // The other's next move, and the next burst, then run into the earthquake.
      if (now() >= phaseEnds_ || !isQuakeComing() || gl_iEarthquake_Cnt <= secondsBeforeQuake_) {
        beQuiet(between(0, secondsBeforeQuake_ + 1));
      }
      break;
    case Phase::Burst:
      lastActive_ = now();
      --budget;
      while (chance(gesturesAFrame_)) beginGesture();
      if (now() >= phaseEnds_) endBurst();
      break;
  }
}

void Noise::beQuiet(double seconds) {
  phase_ = Phase::Quiet;
  phaseEnds_ = now() + framesIn(seconds);
}

void Noise::beginBurst() {
  // The chance of one more gesture, drawn again in the same frame until it fails: 0.5 makes one a
  // frame on average, 0.04 about one in 24 frames.
  constexpr std::array tempos{0.04, 0.08, 0.15, 0.5};
  phase_ = Phase::Burst;
  phaseEnds_ = now() + framesIn(chance(0.6) ? between(0.1, 1) : between(1, 4));
  gesturesAFrame_ = tempos.at(below(tempos.size()));
  pushesPlayerAside_ = chance(0.6);
  beginGesture();
}

void Noise::endBurst() {
  if (isQuakeComing() && chance(0.12)) {
    phase_ = Phase::Lurking;
    phaseEnds_ = now() + framesIn(longestCalm);
    secondsBeforeQuake_ = 1 + below(3);
  } else {
    beQuiet(calmness_ * (chance(0.4) ? between(0, 1) : between(2, 7)));
  }
}

// --- What he does ---

void Noise::beginGesture() {
  const auto finger = freeFinger();
  if (!finger) return;
  if (gl_iBgScroll_Mode == Mode::Command && stageShowing() && chance(0.6)) {
    strokeAtArrow(*finger);
  } else if (chance(gl_isEarthquake ? 0.3 : 0.02)) {
    hold();
  } else if (chance(0.005)) {
    visitBackground();
  } else if (chance(gl_isInvenOpen ? 0.03 : 0.15)) {
    // Drawn in a statement of its own, since C++ leaves the order of a call's arguments open and a
    // seed must give the same gesture with every compiler.
    const Vec2 from = target();
    stroke(*finger, from, anywhere());
  } else {
    const Vec2 point = target();
    // Further taps at the same point begin in the frame in which the last one lifts, or up to 3
    // frames later.
    tap(*finger, point);
    while (chance(0.2)) tap(*finger, point, busyUntil_.at(*finger) - now() + below(4));
  }
}

void Noise::tap(int finger, Vec2 point, int after) {
  const int framesDown = chance(0.1) ? below(60) : below(4);
  plan(finger, after, [=, this] { hands_.press(point, firstFinger + finger); });
  plan(finger, after + framesDown, [=, this] { hands_.lift(firstFinger + finger); });
}

// A fling, unless the finger rests before it lifts.
void Noise::stroke(int finger, Vec2 from, Vec2 to) {
  // The moves are evenly spaced: from x 100 to 500 in 4 steps they go to 200, 300, 400 and 500.
  // With 0 to 2 frames between them, several can fall in one frame.
  const int steps = 1 + below(8);
  int after = 0;
  plan(finger, after, [=, this] { hands_.press(from, firstFinger + finger); });
  for (int step = 1; step <= steps; ++step) {
    const Vec2 point = keptInWindow(from + (to - from) * step / steps);
    after += below(3);
    plan(finger, after, [=, this] { hands_.move(point, firstFinger + finger); });
  }
  after += chance(0.7) ? below(2) : below(30);
  plan(finger, after, [=, this] { hands_.lift(firstFinger + finger); });
}

void Noise::strokeAtArrow(int finger) {
  const Vec2 centre = keptInWindow(gl_pSelect_ObjPos + gl_pBgScroll);
  const double length = chance(0.8) ? between(30, 250) : between(-250, 0);
  stroke(finger, centre, centre + design(wayOfArrow() * length));
}

// Some or all of his free fingers, together or one after the other.
void Noise::hold() {
  const bool together = chance(0.5);
  const int frames = framesIn(gl_isEarthquake ? between(0.2, 4) : between(0, 1));
  for (auto finger = freeFinger(); finger; finger = chance(0.8) ? freeFinger() : std::nullopt) {
    const int down = together ? 0 : below(10);
    // At least one frame from now, even if the hold lasts none: plan() then marks the finger busy,
    // and freeFinger() can't hand it out again in this loop.
    const int up = down + 1 + frames + (together ? 0 : below(10));
    plan(*finger, down,
         [this, id = firstFinger + *finger, at = target()] { hands_.press(at, id); });
    plan(*finger, up, [this, id = firstFinger + *finger] { hands_.lift(id); });
  }
}

void Noise::visitBackground() {
  game_.application.enterBackground();
  // Tied to no finger, and act() runs it even once the budget is spent, so the game isn't left in
  // the background.
  planned_.emplace(now() + below(30), [this] { game_.application.enterForeground(); });
}

// The latest call sets how long the finger is busy, so a finger's reports must be planned in
// rising order of time.
void Noise::plan(int finger, int after, std::function<void()> report) {
  planned_.emplace(now() + after, std::move(report));
  busyUntil_.at(finger) = now() + after;
}

std::optional<int> Noise::freeFinger() const {
  // A finger whose lift is due this very frame counts as free: its next press is planned after
  // that lift, and so runs after it even in the same frame.
  const auto found = std::ranges::find_if(busyUntil_, [this](long last) { return last <= now(); });
  if (found == busyUntil_.end()) return std::nullopt;
  return found - busyUntil_.begin();
}

// --- Where he aims ---

Vec2 Noise::target() {
  if (!stageShowing()) return chance(0.8) ? anySprite() : anywhere();
  if (gl_isSubMenu && chance(0.6)) return targetInPauseMenu();
  if (chance(0.015)) return on(button::pause);
  if (gl_isInvenOpen && chance(0.85)) return targetInRing();
  if (gl_iBgScroll_Mode == Mode::Event && chance(0.4)) return on(button::speed);
  if (gl_iBgScroll_Mode == Mode::SkillGame && chance(0.8)) {
    return ring::slots(gl_WinSize.centre(), ring::mostSlots).at(below(ring::mostSlots));
  }
  return chance(0.85) ? targetInRoom() : anywhere();
}

// Going home is rare, because it would also be a way out of a stage that is stuck.
Vec2 Noise::targetInPauseMenu() {
  if (chance(0.015)) return on(button::home);
  return on(chance(0.3) ? button::sound : button::resume);
}

Vec2 Noise::targetInRing() {
  if (chance(0.1)) return gl_pInvenPos;
  if (spriteShowing(button::items)) return on(chance(0.5) ? button::items : button::skills);
  const int slots = spriteShowing("ui/ui_inven.png") ? gl_iInvenItem_Cnt : gl_iInvenSkill_Cnt;
  // An empty ring is touched at its centre, which also keeps below() from dividing by 0.
  return slots > 0 ? ring::slots(gl_pInvenPos, slots).at(below(slots)) : gl_pInvenPos;
}

Vec2 Noise::targetInRoom() {
  const StageLayer& stage = *stageShowing();
  const bool atHero = chance(gl_iBgScroll_Mode == Mode::HeroDown ? 0.7 : 0.15);
  constexpr int tries = 20;
  for (int i = 0; i < tries; ++i) {
    const int number = below(stage.objectCount());
    const Vec2 point = within(atHero ? stage.heroBox() : stage.object(number).box());
    // What is gone or has yet to come gets a tap now and then, too.
    const bool worthIt = atHero || stage.objectAt(point) == number || chance(0.1);
    // Boxes are in the room's coordinates, so the scroll is added to get a point in the window. A
    // try whose point falls outside is dropped, and after 20 of them any point will do.
    if (worthIt && isInWindow(point + gl_pBgScroll)) return point + gl_pBgScroll;
  }
  return anywhere();
}

Vec2 Noise::anySprite() {
  std::vector<Vec2> centres;
  collectSprites(*director().runningScene(), centres);
  std::erase_if(centres, std::not_fn(isInWindow));
  return centres.empty() ? anywhere() : centres.at(below(centres.size()));
}

Vec2 Noise::anywhere() { return within({0, 0, gl_WinSize.width, gl_WinSize.height}); }

Vec2 Noise::on(const char* picture) {
  const Sprite* sprite = spriteShowing(picture);
  return sprite ? centreOnScreen(*sprite) : anywhere();
}

Vec2 Noise::within(Rect box) {
  return {between(box.x, box.x + box.width), between(box.y, box.y + box.height)};
}

double Noise::between(double least, double most) {
  return least + (most - least) * static_cast<double>(luck_()) / static_cast<double>(luck_.max());
}

}  // namespace support
