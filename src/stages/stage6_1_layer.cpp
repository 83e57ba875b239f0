#include "stages/stage6_1_layer.h"

#include <algorithm>
#include <span>

namespace zibble {
namespace {

using enum Stage6_1Layer::Object;
using enum Stage6_1Layer::Mission;

enum OwnKey {
  DugHole = Shaft::FirstOwnKey,
  FirstObject,
  GiverLying = 71,
  GiverFalling,
  VinSlipping,
  VinFalling,
  VinLanding,
  VinLying,
};

constexpr int giverZ = 9;
constexpr int vinZ = 10;
constexpr int overTheBuriedThingZ = 20;
constexpr int giversTag = 8;

// In design units.
constexpr double vinsFloor = 200;    // of his lower edge
constexpr double giversFloor = 268;  // of his centre
constexpr double shoveLength = 260;

constexpr Sheet smallPlant[] = {{"bg/s6/s6_bg_item_8.png", 182, 214, 6, 3, 0.15}};
constexpr Sheet tallPlant[] = {{"bg/s6/s6_bg_item_9.png", 228, 524, 4, 4, 0.15},
                               {"bg/s6/s6_bg_item_9_1.png", 228, 524, 4, 4, 0.15},
                               {"bg/s6/s6_bg_item_9_2.png", 228, 524, 4, 4, 0.15}};

struct Plant {
  int spot;
  int stalkKey;
  int firstFilmKey;
  std::span<const Sheet> growing;
};
constexpr Plant plants[] = {
    {LowLeftSpot, Shaft::LowLeftStalk, 29, smallPlant},
    {LowRightSpot, Shaft::LowRightStalk, 30, tallPlant},
    {HighLeftSpot, Shaft::HighLeftStalk, 33, tallPlant},
    {HighRightSpot, Shaft::HighRightStalk, 36, smallPlant},
};

// A stalk is empty at first, and its plant grows about the centre of that empty cell.
Piece stalk(int key, const Sheet& sheet, Vec2 corner) {
  Piece piece = Shaft::halfSized(key, sheet.path, corner);
  piece.cut = emptyCell(sheet);
  piece.mirrored = key == Shaft::LowLeftStalk || key == Shaft::HighLeftStalk;
  return piece;
}

Piece ground(int key, int column, int z, Look look = Look::Shown) {
  Piece piece = Shaft::halfSized(key, "bg/s6/s6_bg_item_10.png", {176, 4}, look);
  piece.cut = Rect{276.0 * column, 0, 276, 210};
  piece.z = z;
  return piece;
}

std::vector<Piece> pieces() {
  return {
      stalk(Shaft::LowLeftStalk, smallPlant[0], {0, 402}),
      stalk(Shaft::LowRightStalk, tallPlant[0], {794, 400}),
      stalk(Shaft::HighLeftStalk, smallPlant[0], {54, 836}),
      stalk(Shaft::HighRightStalk, tallPlant[0], {766, 862}),
      ground(Shaft::Hollow, 2, Shaft::backZ),
      ground(Shaft::Heap, 0, overTheBuriedThingZ),
      ground(Shaft::HalfHeap, 1, overTheBuriedThingZ, Look::Hidden),
      {DugHole,
       "bg/s6/s6_obj_4_1.png",
       {82, 1228},
       Shaft::backZ,
       roomKey,
       centred,
       Rect{672, 140, 224, 140}},
  };
}

std::vector<ObjectRow> objects() {
  using enum ObjState;
  std::vector<ObjectRow> rows = {
      // He wants his colour once he lies on the floor (see dropGiver).
      {.picture = "npc/s6_char_g.png", .corner = {792, 680}, .state = Inactive, .z = giverZ},
      {.picture = "npc/s6_char_vin_fall.png",
       .corner = {351, 614},
       .state = Inactive,
       .command = Command::Left,
       .z = vinZ},
      {"bg/s6/s6_obj_5.png", {38, 250}, WantsItem},
      {"bg/s6/s6_obj_6.png", {812, 260}, Inactive},
      {"bg/s6/s6_obj_7.png", {56, 612}, WantsItem},
      {"bg/s6/s6_obj_8.png", {796, 902}, WantsItem},
      {.picture = "bg/s6/s6_obj_9.png", .corner = {254, 24}, .state = Tappable, .touchCount = 2},
  };
  for (ObjectRow& row : rows) row.stored = Stored::HalfSize;
  return rows;
}

HeroPlan heroPlan() {
  return {
      .heroKey = 28,
      .heroIdleKey = 39,
      .heroWaitKey = 40,
      .earthquakeKey = 62,
      .clips = {{57, Clip::Skill1},
                {58, Clip::Skill2},
                {59, Clip::WalkSide},
                {61, Clip::WalkAway},
                {68, Clip::IntoHole},
                {69, Clip::OutOfHole},
                {70, Clip::Climb}},
      .start = Shaft::beforeTunnel(),
      .waitsIn = {Planting},
      .answersTapsIn = {Planting},
      .turnsToAbsorb = true,
  };
}

// It rises under Vin, from where he lies when it is created.
EffectRow dust() {
  return {.id = Effect::Dust,
          .description = "effect/effect_3.plist",
          .places =
              [](const Scenery& room) {
                return std::vector{Scenery::cornerOf(room.keyOf(Vin)) + design(30, 20)};
              },
          .scale = isTablet() ? 2.0 : 1.0,
          .rotation = 180};
}

StagePlan plan() {
  return {
      .endMission = Finished,
      .mainBg = pieces(),
      .objKeyBase = FirstObject,
      .objects = objects(),
      .hero = heroPlan(),
      .scroll = {.start = design(isTablet() ? 0 : -40, -500), .sceneryFollowsEveryStep = true},
      .arrow = {.cmdArrowKey = 77,
                .departures = {{Command::Left, design(20, 20), 90, design(-60, 0)}}},
      .effects = {dust()},
      .tutorial = {.tutorialHandKey = 79,
                   .lessons = {{.object = LowLeftSpot,
                                .roomStep = Tutorial::Start,
                                .firstRingStep = Tutorial::OpenSkills,
                                .lastRingStep = Tutorial::PickGreen,
                                .needs = Skill::Green,
                                .handsBackFromAnyObject = true}}},
      .grant = {GreenGiver, Skill::Green},
      .speedButtonKey = 78,
  };
}

}  // namespace

Stage6_1Layer::Stage6_1Layer()
    : Shaft({.next = ShaftStep::Digging, .tunnelMouth = Look::Shown}, plan()) {}

// --- Missions and events ---

void Stage6_1Layer::set_Mission() {
  switch (gl_iMission) {
    case Opening:
    case ComingOut: gl_iMission = Planting; return resumePlay();
    case LeftClimb: return waitInTunnel();
    case RightClimb:
      gl_iMission = Finished;
      gl_Hero_Action = Reaction::Busy;
      return;
    default: return;
  }
}

// Once Vin has landed, the button hurries the hero but no longer the giver.
std::vector<StageLayer::SideAction> Stage6_1Layer::sideActions() const {
  if (gl_iMission != Opening) return {};
  return {{keyOf(Vin), vinsTag}, {keyOf(GreenGiver), giversTag}};
}

// Vin drops to the floor, and then the green giver.
void Stage6_1Layer::ani_OpeningAc() {
  dropVin();
  dropGiver();
  ani_EventAc(sequence(delay(3.1), hero.clip(Clip::Wow), delay(0.3)));
}

void Stage6_1Layer::dropVin() {
  const auto pose = [this](int key, const char* sheet, int width, int height, int frames = 1) {
    return halfSizeFilm(key, {sheet, width, height, frames, 2, 0.15, vinsOffset});
  };
  gl_pObj_Pos.at(keyOf(Vin)).y = vinsFloor;
  vinsBed_ = centreOf(Vin);
  playSide({keyOf(Vin), vinsTag},
           sequence(delay(1.0), pose(VinSlipping, "npc/s6_char_vin_fall.png", 420, 416),
                    pose(VinFalling, "npc/s6_char_vin_fall_1.png", 482, 460, 4),
                    together(pose(VinLanding, "npc/s6_char_vin_fall_2.png", 448, 446),
                             moveTo(0.5, vinsBed_)),
                    pose(VinLying, "npc/s6_char_vin_fall_3.png", 582, 388), sound(Sound::VinFall)));
}

void Stage6_1Layer::dropGiver() {
  constexpr Sheet lying{"npc/s5_char_g.png", 76, 206, 1, 1, 0.15};
  const int key = keyOf(GreenGiver);
  const Vec2 landing{centreOf(GreenGiver).x, ZQConvertPoint(giversFloor)};
  playSide({key, giversTag},
           sequence(delay(2.05),
                    halfSizeFilm(GiverFalling, {"npc/s6_char_g_1.png", 140, 254, 6, 6, 0.15}),
                    moveTo(0.5, landing),
                    together(scaleTo(moment, 1), rotateBy(moment, 90),
                             createAnimation_WQ(GiverLying, lying), sound(Sound::VinFall)),
                    // A hurried opening may hand play back before he lands. A ring opened on him
                    // then would stop him, and leave him hanging in mid-air.
                    call([] { stateOf(GreenGiver) = ObjState::WantsItem; })));

  // The ring opens where the table has him.
  gl_pObj_Pos.at(key) =
      landing / ZQConvertPoint(1) - Size{lying.frameWidth, lying.frameHeight}.centre();
}

// The plants carry him up to the meadow.
Action Stage6_1Layer::climbTo(double x) {
  return together(moveTo(5.4, design(x, 1246)), hero.clip(Clip::Climb, 6),
                  repeat(3, sequence(sound(Sound::Slide), delay(1.7))));
}

// They end under the hole, so he falls in, and down the tunnel once more.
void Stage6_1Layer::playLeftClimb() {
  gl_iMission = LeftClimb;
  ani_EventAc(sequence(together(moveTo(1.92, design(130, 270)), hero.clip(Clip::WalkSide, 3)),
                       climbTo(150), hero.clip(Clip::IntoHole), disappear(), sound(Sound::Tunnel),
                       moveTo(1.6, beforeTunnel())));
}

// He pushes at Vin, who lies before the tunnel's mouth.
void Stage6_1Layer::waitInTunnel() {
  gl_iMission = InTheTunnel;
  resumePlay();
  object(Vin).run(forever(sequence(wiggle(3), delay(0.7))));
  stateOf(Vin) = ObjState::WantsSwipe;
}

void Stage6_1Layer::playComingOut() {
  gl_iMission = ComingOut;
  ani_EventAc(sequence(delay(0.5), appear(), hero.clip(Clip::OutOfHole), sound(Sound::HoleFall)));
}

// He gets up to the meadow, and walks into the portal.
void Stage6_1Layer::playRightClimb() {
  gl_iMission = RightClimb;
  play_EffectSnd(Sound::Solve);
  ani_EventAc(sequence(
      delay(0.3), hero.bigWow(),
      together(flipX(true), moveTo(1.28, design(890, 270)), hero.clip(Clip::WalkSide, 2)),
      flipX(false), climbTo(890), hero.idle(),
      together(moveTo(1.28, design(512, 1300)), hero.clip(Clip::WalkSide, 2)),
      together(scaleTo(0.8, 0.8), moveTo(0.81, design(512, 1350)), hero.clip(Clip::WalkAway)),
      together(scaleTo(0.8, 0.6), fadeOut(0.8), moveTo(0.81, design(512, 1340)),
               hero.clip(Clip::WalkAway)),
      delay(0.5)));
}

// --- The puzzle ---

// In the tunnel the hero is out of sight, and so out of the way.
void Stage6_1Layer::onTap(Vec2 point) {
  if (gl_iMission == InTheTunnel) {
    tapObjectAt(point);
  } else {
    Shaft::onTap(point);
  }
}

// Two taps dig the buried thing out, and the third takes it.
void Stage6_1Layer::ani_MoveObj_Touch(int /*number*/) {
  play_EffectSnd(Sound::Dig);
  if (stateOf(BuriedThing) == ObjState::Takeable) return pickUp(BuriedThing);

  const bool dugOut = --gl_iObj_TouchCnt[BuriedThing] == 0;
  sprite(Heap).setVisible(false);
  sprite(HalfHeap).setVisible(!dugOut);
  if (dugOut) stateOf(BuriedThing) = ObjState::Takeable;
  objPlaying[BuriedThing] = true;
  effects.show(Effect::Sand);
  object(BuriedThing).run(sequence(delay(0.5), effects.remove(Effect::Sand), release(BuriedThing)));
}

// Vin slides away from the tunnel.
void Stage6_1Layer::ani_MoveObj(int /*number*/) {
  play_EffectSnd(Sound::Push);
  objPlaying[Vin] = true;
  effects.create_effect(Effect::Dust);
  gl_pObj_Pos.at(keyOf(Vin)).x -= shoveLength;
  vinsBed_.x -= ZQConvertPoint(shoveLength);
  object(Vin).stopAllActions();
  object(Vin).run(sequence(together(sequence(delay(0.2), effects.draw(Effect::Dust)),
                                    easeBackOut(moveTo(1.0, vinsBed_))),
                           settle(Vin), effects.remove(Effect::Dust)));
}

void Stage6_1Layer::useSkill(int number, Skill skill) {
  if (number == GreenGiver && skill == Skill::Zibble) return grant.skillTiming();
  if (number != GreenGiver && skill == Skill::Green) return growPlant(number);
  gl_Hero_Action = Reaction::Miss;
}

void Stage6_1Layer::growPlant(int spot) {
  if (spot == LowLeftSpot) hand.retire();
  gl_Hero_Action = Reaction::Wow;
  objPlaying.at(spot) = true;
  stateOf(spot) = ObjState::Done;

  const Plant& plant = *std::ranges::find(plants, spot, &Plant::spot);
  std::vector<Action> growing;
  for (int key = plant.firstFilmKey; const Sheet& sheet : plant.growing) {
    growing.push_back(halfSizeFilm(key++, sheet));
  }
  sprite(plant.stalkKey)
      .run(sequence(sequence(growing), settle(spot), effects.remove(Effect::Green)));
}

void Stage6_1Layer::set_ObjState(int number) {
  switch (number) {
    case GreenGiver:
      // A quick player has planted already.
      if (!isDone(LowLeftSpot)) hand.set_Tutorial(Tutorial::Start);
      return removeObject(GreenGiver);
    case Vin:
      stateOf(Vin) = ObjState::Done;
      stateOf(LowRightSpot) = ObjState::WantsItem;
      return playComingOut();
    case BuriedThing:
      collect(BuriedThing, BuriedThing);
      removeObject(BuriedThing);
      break;
    default: break;
  }

  // A spot is done from the moment it is given green, so a plant that ends during a climb finds
  // that climb due as well. The right one is never due outside this mission: its lower spot opens
  // only when the left one is over.
  if (gl_iMission != Planting) return;
  if (number == LowLeftSpot || number == HighLeftSpot) {
    if (isDone(LowLeftSpot) && isDone(HighLeftSpot)) playLeftClimb();
  } else if (isDone(LowRightSpot) && isDone(HighRightSpot) &&
             stateOf(BuriedThing) == ObjState::Taken) {
    playRightClimb();
  }
}

}  // namespace zibble
