/*
 * Runs a puzzle with two independent halves in the tower room: a stone and a skill open a door in
 * the ceiling, and four swiped blocks mend the bridge to it. Both halves report to set_ObjState,
 * which records the result and calls set_Mission once check_SceneCompletion finds them both
 * finished, in whichever order. The table of slides decides both how a block moves and which
 * blocks the bridge needs. The room itself and its toys come from TowerRoom, which receives this
 * stage's layout and plan in the constructor.
 */
#include "stages/stage7_layer.h"

#include <algorithm>

namespace zibble {
namespace {

using enum Stage7Layer::Object;
using enum Stage7Layer::Mission;

// The ranges fit together without gaps: the wall plants take 17 to 24, the ten objects 29 to 38
// with the hero at 39, and the room's ten loops 40 to 49. A new object would collide with the
// hero's key.
enum Key {
  FirstWallPlant = 17,
  Entrance = 25,
  LeftDeck,
  RightDeck,
  Drops,
  FirstObject,
  FirstLoop = 40,
  CanTipping = 50,
  Sprinkling,
  SunflowerGrowing,
};

// Where the far blocks go back to once they have been selected. The toys have it in the tables.
constexpr int underTheDecksZ = 0;
// The angles at which the hero stands.
constexpr double onLeftWall = 90;
constexpr double onCeiling = 180;

// The toys are numbered from Owl, which is 7, because objects() has seven rows and the room adds
// its three after them. A new row there needs a new entry before Owl in the enum.
constexpr TowerLayout layout{
    .firstWallPlantKey = FirstWallPlant,
    .dropsKey = Drops,
    .firstLoopKey = FirstLoop,
    .sprinklingKey = Sprinkling,
    .firstToy = Owl,
    .frontGrassX = 934,
    .strayFireflyX = 406,
    .grassZ = towerWallZ,
    .lowFernsZ = objectZ,
    .frogLeap = 164,
    .dropsZ = objectZ,
    .toysTableZ = underTheDecksZ,
};

// How a block of the bridge springs into place.
struct Slide {
  int block;
  Vec2 distance;
  double period;
};
// The direction of each distance must agree with the command of the same block in objects(), or
// the block would move against the swipe.
constexpr Slide slides[] = {
    {LeftSlider, {72, 0}, 0.4},
    {LeftRiser, {0, 160}, 0.5},
    {RightSlider, {92, 0}, 0.4},
    {RightRiser, {0, 92}, 0.4},
};

std::vector<ObjectRow> objects() {
  using enum ObjState;
  const auto block = [](const char* picture, Vec2 corner, Command command, int zOnceTouched) {
    return ObjectRow{.picture = picture,
                     .corner = corner,
                     .state = WantsSwipe,
                     .command = command,
                     .zAfterSelection = zOnceTouched};
  };
  return {
      {.picture = "bg/s7/s7_obj_1.png",
       .corner = {370, 716},
       .state = Inactive,
       .look = Look::Hidden},
      {.picture = "bg/s7/s7_obj_2.png",
       .corner = {368, 732},
       .state = WantsItem,
       .shake = Shake::Sideways,
       .look = Look::Transparent},
      {.picture = "bg/s7/s7_obj_3.png",
       .corner = {418, 422},
       .state = WantsItem,
       .shake = Shake::Sideways,
       .cut = firstCell(202, 384)},
      block("bg/s7/s7_obj_4.png", {70, 900}, Command::Right, objectZ),
      block("bg/s7/s7_obj_5.png", {226, 736}, Command::Up, underTheDecksZ),
      block("bg/s7/s7_obj_6.png", {568, 900}, Command::Right, underTheDecksZ),
      block("bg/s7/s7_obj_7.png", {742, 800}, Command::Up, underTheDecksZ),
  };
}

HeroPlan heroPlan() {
  return {
      .heroKey = 39,
      .heroIdleKey = 53,
      .heroWaitKey = 54,
      .earthquakeKey = 74,
      .clips = {{71, Clip::WalkSide},
                {72, Clip::WalkFront},
                {73, Clip::WalkAway},
                {79, Clip::Roll},
                {80, Clip::Crouch, 0.6}},
      .start = design(520, 90),
      .scale = 0.6,
      .opacity = 100,
      .stance = Stance::LeftWall,
      .waitsIn = {OnTheWall},
      .answersTapsIn = {OnTheWall},
  };
}

// The positions are given as functions because the plan is built before the base class is
// constructed, when no sprite exists yet.
std::vector<EffectRow> effectRows() {
  return {
      {Effect::Hole, "effect/effect_hole.plist",
       [](const Scenery& room) { return std::vector{room.object(Doorway).position()}; }},
      {Effect::Bridge, "effect/effect_bridge.plist",
       [](const Scenery& room) {
         return std::vector{room.object(LeftRiser).position(), room.object(RightRiser).position()};
       },
       Sound::Bridge},
  };
}

StagePlan plan() {
  const auto deck = [](int key, const char* picture, Vec2 corner) {
    return Piece{.key = key,
                 .picture = picture,
                 .corner = corner,
                 .z = objectZ,
                 .anchor = centred,
                 .look = Look::Transparent};
  };
  return {
      .endMission = Finished,
      .mainBg = {{Entrance, "bg/s5/s5_obj_4.png", {296, 84}, objectZ, roomKey, centred},
                 deck(LeftDeck, "bg/s7/s7_bg_item_1.png", {76, 904}),
                 deck(RightDeck, "bg/s7/s7_bg_item_2.png", {688, 910})},
      .portal = Portal{.position = design(510, 960), .rotation = onCeiling},
      .objKeyBase = FirstObject,
      .objects = objects(),
      .hero = heroPlan(),
      .scroll = {.start = isTablet() ? Vec2{} : Vec2{-20, -20}},
      .arrow = {.cmdArrowKey = 84},
      .effects = effectRows(),
      .speedButtonKey = 85,
  };
}

}  // namespace

Stage7Layer::Stage7Layer() : TowerRoom(layout, plan()) {}

// --- Missions and events ---

void Stage7Layer::set_Mission() {
  // Keeps the counter from running past Finished if another call comes after the exit.
  if (gl_iMission == Finished) return;
  switch (++gl_iMission) {
    case OnTheWall: return resumePlay();
    case Leaving: return playExit();
    default: gl_Hero_Action = Reaction::Busy;
  }
}

bool Stage7Layer::isBridgeComplete() const {
  return std::ranges::all_of(slides, isDone, &Slide::block);
}

bool Stage7Layer::check_SceneCompletion() const {
  return stateOf(Doorway) == ObjState::AlwaysTappable && isBridgeComplete();
}

// Zibble comes in by the door, crosses the floor, and climbs the wall as far as he can.
void Stage7Layer::ani_OpeningAc() {
  // The stone is handed over at the start, so useItem has something to put in the socket.
  insert_InvenItem(sunStone);
  // leapTo draws the dust but does not create it, so it must be ready before the sequence is
  // built. The last step removes it, and playExit prepares it anew for the ceiling.
  prepareDust(design(120, 286), onLeftWall);
  ani_EventAc(sequence(together(hero.clip(Clip::WalkFront, 2), scaleTo(1.6, 0.8), fadeIn(1.6)),
                       together(scaleTo(1.0, 1), moveTo(1.6, {gl_pHero_Pos.x, ZQConvertPoint(70)}),
                                hero.clip(Clip::WalkFront, 2)),
                       hero.clip(Clip::Touch1),
                       together(moveTo(1.28, design(140, 70)), hero.clip(Clip::WalkSide, 2)),
                       leapTo(design(100, 286), onLeftWall),
                       together(moveTo(2.56, design(100, 836)), hero.clip(Clip::WalkSide, 4)),
                       hero.clip(Clip::SurpriseSide), hero.clip(Clip::Nothing), hero.idle(),
                       effects.remove(Effect::Dust)));
}

void Stage7Layer::playExit() {
  const Vec2 landing = design(210, 960);
  prepareDust(landing, onCeiling);
  celebrate(sequence(leapTo(landing, onCeiling), leaveBy(design(530, 950), design(530, 930)),
                     effects.remove(Effect::Dust)));
}

// It billows away from the side of the room that he lands on.
void Stage7Layer::prepareDust(Vec2 position, double angle) {
  gl_pParticle_Pos = position;
  // The effect is created before it is looked up, since find has nothing to turn until then.
  effects.create_effect(Effect::Dust);
  effects.find(Effect::Dust)->setRotation(angle);
}

// --- The puzzle ---

void Stage7Layer::ani_MoveObj(int number) {
  const auto* slide = std::ranges::find(slides, number, &Slide::block);
  if (slide == std::ranges::end(slides)) return;
  play_EffectSnd(Sound::BridgeSlide);
  objPlaying.at(number) = true;
  // The period shapes only the spring, and every block takes 1 s. The move is relative, so running
  // it a second time would push the block past its place.
  object(number).run(sequence(easeElasticOut(slide->period, moveBy(1.0, design(slide->distance))),
                              settle(number)));
}

// The sun stone is the only item here.
void Stage7Layer::useItem(int number, int item) {
  // Offered to anything but the socket, the stone is not given away, and the hero shows no
  // reaction.
  if (number != Socket) return;
  giveItem(Socket, item);
  object(Socket).setOpacity(opaque);
  object(Socket).run(sequence(delay(0.3), effects.remove(Effect::Sparkle)));
}

// The can waters the sunflower, which grows up to where the door appears.
void Stage7Layer::useSkill(int number, Skill skill) {
  // Green works on the sunflower alone, and not until the socket is done, so the stone has to come
  // first.
  if (number != Sunflower || skill != Skill::Green || !isDone(Socket)) {
    gl_Hero_Action = Reaction::Miss;
    return;
  }
  gl_Hero_Action = Reaction::Wow;
  objPlaying[Sunflower] = true;
  // The flower is done as soon as it is watered, but the door cannot be used until set_ObjState
  // runs after the growing film.
  stateOf(Sunflower) = ObjState::Done;

  const Action growing = imageDictionary.createAnimation_WQ(
      SunflowerGrowing, {"bg/s7/s7_obj_3.png", 202, 384, 8, 5, 0.15});
  const Action tipping =
      imageDictionary.createAnimation_WQ(CanTipping, {"bg/s5/s5_obj_12.png", 176, 156, 3, 3, 0.4});
  object(Sunflower).run(sequence(growing, settle(Sunflower)));
  // The door begins hidden, so it is made visible at zero opacity for the fade to work on. It
  // starts to show at 1.1 s, just before the flower's 8 frames of 0.15 s end at 1.2 s.
  object(Doorway).setOpacity(0);
  object(Doorway).setVisible(true);
  object(Doorway).run(sequence(delay(1.1), fadeIn(0.3), effects.remove(Effect::Green)));
  object(Can).run(sequence(delay(0.3), tipping));
}

// Both halves of the puzzle end here, so nothing else can complete the stage.
void Stage7Layer::set_ObjState(int number) {
  if (number == Sunflower) {
    effects.show(Effect::Hole);
    stateOf(Doorway) = ObjState::AlwaysTappable;
  } else {
    stateOf(number) = ObjState::Done;
    // The order of the swipes does not matter: the block that comes to rest last finds the others
    // done, and then both decks fade in over it.
    if (isBridgeComplete()) {
      for (const int deck : {LeftDeck, RightDeck}) sprite(deck).run(fadeIn(0.8));
      effects.show(Effect::Bridge);
    }
  }
  if (check_SceneCompletion()) set_Mission();
}

}  // namespace zibble
