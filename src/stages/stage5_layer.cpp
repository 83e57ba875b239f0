/*
 * Sets the stage out as tables and then plays it as a chain of missions. The constructor hands the
 * tables to TowerRoom, and the methods work on the room built from them. set_Mission counts
 * gl_iMission forward through arrival, kidnap, puzzle and exit. In the puzzle, useItem, useSkill
 * and ani_MoveObj change stateOf and start actions; where an action ends in settle, set_ObjState
 * finishes the step. The states join the steps: the keyhole depends on the boulder, and the exit
 * on the doorway and the bramble.
 */
#include "stages/stage5_layer.h"

namespace zibble {
namespace {

using enum Stage5Layer::Object;
using enum Stage5Layer::Mission;

enum Key {
  BrambleFront = 17,
  LockedDoor,
  FirstWallPlant,
  Drops = 27,
  Flower,
  Glint,
  // This is 30, and an object's key is this plus its number in Object. The twelve numbers there
  // end at key 41, right below heroKey at 42, so a thirteenth object would run into the hero.
  FirstObject,
  FirstLoop = 43,
  Sprinkling = 53,
  KeyShining,
  // The film keys run on from 86 to FlowerRunning at 93, and plan() gives 94 to the arrow, so one
  // more name in this run would collide with it.
  Glinting = 86,
  IceDripping,
  IceCracking,
  GiverThawing,
  FlowerReaching,
  FlowerSwallowing,
  FlowerChewing,
  FlowerRunning,
  FirstHelp = 98,
};

constexpr int inFrontOfHeroZ = 20;
constexpr int behindObjectsZ = 7;
constexpr int aboveEffectsZ = 28;
constexpr int greenGiverTag = 6;
constexpr int doorwayTag = 7;
constexpr int boulderTag = 8;
constexpr int flowerTag = 20;
// The angles at which things stand.
constexpr double onRightWall = -90;
constexpr double onFloor = 0;

// Scroll offsets, in design units, that show the floor.
constexpr Vec2 viewOfFlower{-40, -40};
// Goes to scrollTo without the design() that viewOfFlower passes through. Zero stays zero when
// scaled, but another offset would have to be converted.
constexpr Vec2 viewOfLantern{0, 0};

constexpr TowerLayout layout{
    .firstWallPlantKey = FirstWallPlant,
    .dropsKey = Drops,
    .firstLoopKey = FirstLoop,
    .sprinklingKey = Sprinkling,
    .firstToy = Owl,
    .frontGrassX = 954,
    .strayFireflyX = -164,
    .grassZ = inFrontOfHeroZ,
    .lowFernsZ = towerWallZ,
    .frogLeap = 184,
};

// The order of the rows is the numbering of Object, from GreenGiver at 0 to Keyhole at 8. The
// layout's toys begin at Owl, number 9, so a row added or moved here must be matched in the enum.
std::vector<ObjectRow> objects() {
  using enum ObjState;
  // Five rows begin Inactive and are opened during play: the orange giver by set_ObjState, the
  // boulder, lantern and keyhole by beginPuzzle, and the doorway by useItem.
  return {
      {.picture = "npc/s5_char_g.png",
       .corner = {888, 192},
       .state = AlwaysTappable,
       .z = inFrontOfHeroZ},
      {"npc/s5_char_o_1.png", {732, 768}, WantsItem},
      {.picture = "npc/s5_char_o_4.png",
       .corner = {852, 700},
       .state = Inactive,
       .cut = firstCell(108, 228),
       .look = Look::Transparent},
      {.picture = "bg/s5/s5_obj_4.png",
       .corner = {318, 84},
       .state = Inactive,
       .shake = Shake::Vertical},
      {"bg/s5/s5_obj_5.png", {788, 79}, WantsItem},
      {.picture = "bg/s5/s5_obj_6.png",
       .corner = {356, 40},
       .state = Inactive,
       .command = Command::Up,
       .shake = Shake::Sideways,
       .look = Look::Transparent},
      {.picture = "bg/s5/s5_obj_7.png",
       .corner = {388, 150},
       .state = Inactive,
       .shake = Shake::Vertical,
       .look = Look::Transparent},
      {.picture = "bg/s5/s5_obj_8.png",
       .corner = {480, 154},
       .state = Takeable,
       .shake = Shake::Sideways,
       .look = Look::Hidden},
      {.picture = "bg/s5/s5_obj_9.png",
       .corner = {376, 206},
       .state = Inactive,
       .shake = Shake::Sideways,
       .look = Look::Transparent},
  };
}

// He starts at scale 0.6 and opacity 100 because ani_OpeningAc brings him in from there, scaling
// him to 0.8 and then 1 while he fades in.
HeroPlan heroPlan() {
  return {
      .heroKey = 42,
      .heroIdleKey = 55,
      .heroWaitKey = 56,
      .earthquakeKey = 79,
      .clips = {{66, Clip::Glance},
                {67, Clip::Wow},
                {68, Clip::Cheer},
                {69, Clip::BigWow1},
                {70, Clip::BigWow2},
                {71, Clip::Eat},
                {73, Clip::Nothing},
                {74, Clip::Skill1},
                {75, Clip::Skill2},
                {76, Clip::WalkSide},
                {77, Clip::WalkFront},
                {78, Clip::WalkAway},
                {84, Clip::Roll},
                {85, Clip::Crouch}},
      .start = design(920, 510),
      .scale = 0.6,
      .rotation = onRightWall,
      .opacity = 100,
      .stance = Stance::RightWall,
      .waitsIn = {Arrived},
      .answersTapsIn = {Arrived, ShutIn},
      .turnsToAbsorb = true,
  };
}

// Places are worked out from the room when an effect is created, so the objects they ask for must
// still exist then. Dust has none here: its callers set gl_pParticle_Pos before create_effect.
std::vector<EffectRow> effectRows() {
  using Places = std::vector<Vec2>;
  return {
      {.id = Effect::Dust, .description = "effect/effect_3.plist", .outlastsRemoval = true},
      {Effect::Burst, "effect/effect_4.plist",
       [](const Scenery& room) { return Places{room.object(Doorway).position()}; }},
      {Effect::Hole, "effect/effect_hole.plist",
       [](const Scenery& room) {
         const Rect doorway = room.object(Doorway).box();
         return Places{{doorway.centre().x, doorway.y + ZQConvertPoint(20)}};
       },
       Sound::HoleAppear},
      {Effect::OrangeSpot, "effect/effect_orange_spot.plist",
       [](const Scenery&) { return Places{design(630, 200)}; }},
      {Effect::OrangeFire, "effect/effect_orange_fire.plist",
       [](const Scenery& room) {
         return Places{{room.object(OrangeGiver).position().x, room.object(Ice).position().y}};
       }},
      {.id = Effect::Fire,
       .description = "effect/effect_fire.plist",
       .places = [](const Scenery& room) { return Places{room.object(Ice).position()}; },
       .rotation = onRightWall},
  };
}

// The glint hangs on the ice, key 30 + 1 = 31, so it belongs in afterObjects, once its parent is
// there. The lantern's lesson needs the same skill that the grant gives, so those two entries must
// change together.
StagePlan plan() {
  return {
      .endMission = Finished,
      .mainBg =
          {{BrambleFront, "bg/s5/s5_bg_item_13.png", {794, 94}, inFrontOfHeroZ, roomKey, centred},
           {.key = LockedDoor,
            .picture = "bg/s5/s5_bg_item_14.png",
            .corner = {318, 78},
            .z = towerWallZ,
            .anchor = centred,
            .look = Look::Transparent}},
      .portal = Portal{design(510, 122)},
      .objKeyBase = FirstObject,
      .objects = objects(),
      .afterObjects = {{.key = Glint,
                        .picture = "npc/s5_char_o_1_1.png",
                        .corner = {60, 46},
                        .z = objectZ,
                        .parent = FirstObject + static_cast<int>(Ice),
                        .anchor = centred,
                        .cut = firstCell(46, 46),
                        .crisp = true},
                       {.key = Flower,
                        .picture = "npc/s5_char_flo.png",
                        .corner = {652, 70},
                        .z = inFrontOfHeroZ,
                        .cut = firstCell(312, 236)}},
      .hero = heroPlan(),
      .scroll = {.start = {isTablet() ? 0.0 : -20.0, farthestScroll().y / 2}},
      .arrow = {.cmdArrowKey = 94},
      .effects = effectRows(),
      .tutorial = {.tutorialHandKey = 96,
                   .lessons = {{.object = Lantern,
                                .roomStep = Tutorial::Start,
                                .firstRingStep = Tutorial::OpenSkills,
                                .lastRingStep = Tutorial::PickOrange,
                                .needs = Skill::Orange,
                                .handsBackFromAnyObject = true}}},
      .grant = {OrangeGiver, Skill::Orange},
      .speedButtonKey = 95,
  };
}

// Heave the boulder away, and unlock the door behind it.
Help help() {
  // The order indexes the films, so the second one is shown twice a round. At 0.4 seconds a frame,
  // a round lasts 1.2 + 0.4 + 0.8 + 0.4 = 2.8 seconds before its pause.
  return {.key = FirstHelp,
          .films = {{"help/s5_help_1.png", 226, 218, 3, 3, 0.4},
                    {"help/s5_help_2.png", 226, 218, 1, 1, 0.4},
                    {"help/s5_help_3.png", 226, 218, 2, 2, 0.4}},
          .order = {0, 1, 2, 1},
          .rounds = 2,
          .secondsAfterRound = 1.0,
          .inset = {19, 43},
          .z = aboveEffectsZ};
}

}  // namespace

// plan() is evaluated before the base is built, so it cannot use members or sprites. The effect
// rows therefore carry functions that receive the room later.
Stage5Layer::Stage5Layer() : TowerRoom(layout, plan()) {}

void Stage5Layer::createBgItemAction() {
  TowerRoom::createBgItemAction();
  // Nearly nothing, so that lightLantern can make the key grow to full size as it falls.
  object(DoorKey).setScale(0.01);
  const Action glinting =
      createAnimation_WQ(Glinting, {"npc/s5_char_o_1_1.png", 46, 46, 3, 1, 0.15, {}, true});
  // Three frames of 0.15 seconds and then a pause of 3 seconds, repeated until meltIce removes the
  // sprite.
  sprite(Glint).run(forever(sequence(glinting, delay(3.0))));
}

// --- Missions and events ---

void Stage5Layer::set_Mission() {
  // The count goes up before the case is chosen, so a call during Arrived (1) starts Kidnap (2).
  // One call too many would skip a mission.
  switch (++gl_iMission) {
    case Arrived: return resumePlay();
    case Kidnap: return playKidnap();
    case ShutIn: return beginPuzzle();
    case Leaving: return playExit();
    default: gl_Hero_Action = Reaction::Busy;
  }
}

// The key and the fire may come in either order. afterItem asks this after items and skills alike,
// so whichever comes last starts the exit.
bool Stage5Layer::check_SceneCompletion() const {
  return stateOf(Doorway) == ObjState::AlwaysTappable && isDone(Bramble);
}

// These pairs of key and tag must match the playSide calls in playKidnap.
std::vector<StageLayer::SideAction> Stage5Layer::sideActions() const {
  if (gl_iMission != Kidnap) return {};
  return {{keyOf(GreenGiver), greenGiverTag},
          {Flower, flowerTag},
          {keyOf(Doorway), doorwayTag},
          {keyOf(Boulder), boulderTag}};
}

// Zibble walks in out of the distance, and looks about.
void Stage5Layer::ani_OpeningAc() {
  // Only x is converted, since gl_pHero_Pos.y is already in screen units. The last flip undoes the
  // first, so later clips do not play mirrored.
  ani_EventAc(sequence(together(hero.clip(Clip::WalkFront, 2), scaleTo(1.6, 0.8), fadeIn(1.6)),
                       together(scaleTo(1.6, 1), moveTo(1.6, {ZQConvertPoint(960), gl_pHero_Pos.y}),
                                hero.clip(Clip::WalkFront, 2)),
                       hero.clip(Clip::Touch1), hero.clip(Clip::SurpriseSide), flipX(true),
                       hero.clip(Clip::SurpriseSide), hero.idle(), flipX(false)));
}

// The flower swallows the green giver and runs out of the door, and the boulder drops behind it.
void Stage5Layer::playKidnap() {
  // This is the event itself, and the side actions below merely run beside it. The wait must
  // therefore cover the flower's act, or the puzzle would begin too early.
  ani_EventAc(sequence(hero.clip(Clip::Glance), delay(4.65), hero.clip(Clip::SurpriseSide)));
  RoomScroll::scrollTo(design(viewOfFlower));

  // Eight frames of 0.08 seconds make 0.64, so two rounds fill the 1.28 seconds of the run to the
  // door.
  const Action running =
      createAnimation_WQ(FlowerRunning, {"npc/s5_char_flo_3.png", 118, 148, 8, 4, 0.08, {35, 4}});
  effects.create_effect(Effect::Burst);
  // The flower waits 0.5 seconds and reaches for 9 frames of 0.15, so he vanishes at 1.85, just as
  // the swallowing starts.
  playSide({keyOf(GreenGiver), greenGiverTag}, sequence(delay(1.85), disappear()));
  // Reaching ends at 1.85 seconds, swallowing at 3.05, chewing at 3.95 and the run at 5.23. A
  // changed frame count or speed shifts the times that the other side actions wait for.
  playSide(
      {Flower, flowerTag},
      sequence(
          delay(0.5),
          createAnimation_WQ(FlowerReaching, {"npc/s5_char_flo.png", 312, 326, 9, 3, 0.15}),
          createAnimation_WQ(FlowerSwallowing, {"npc/s5_char_flo_1.png", 312, 326, 8, 3, 0.15}),
          createAnimation_WQ(FlowerChewing,
                             {"npc/s5_char_flo_2.png", 74, 138, 6, 6, 0.15, {38, 4}}),
          together(moveTo(1.28, design(464, 94)), repeat(2, running)), disappear(),
          effects.draw(Effect::Burst)));
  // Just after the flower is gone at 5.23 seconds. The boulder appears at the same moment, so the
  // two delays belong together.
  playSide({keyOf(Doorway), doorwayTag}, sequence(delay(5.25), disappear()));
  playSide({keyOf(Boulder), boulderTag}, sequence(delay(5.25), appear()));
}

void Stage5Layer::beginPuzzle() {
  resumePlay();
  object(Doorway).setVisible(false);
  stateOf(Boulder) = ObjState::WantsSwipe;
  // The keyhole takes items even while the boulder covers it; useItem turns the key away until
  // then.
  stateOf(Lantern) = stateOf(Keyhole) = ObjState::WantsItem;
  effects.show(Effect::OrangeSpot);
  // Orange may be won before the green giver is tapped. onSkillWon and onGiverGone then hold back,
  // and the lesson starts here instead.
  if (isDone(OrangeGiver)) {
    hand.set_Tutorial(Tutorial::Start);
    RoomScroll::scrollTo(viewOfLantern);
  }
  bubble.draw_help(help()).setPosition(object(Keyhole).position());
}

// He walks down the wall, jumps to the floor and follows the flower.
void Stage5Layer::playExit() {
  // Serves twice, as the place of the dust and as the landing point of the leap, so it must be set
  // before both.
  gl_pParticle_Pos = {gl_pHero_Pos.x, ZQConvertPoint(70)};
  effects.create_effect(Effect::Dust);
  celebrate(sequence(together(moveTo(0.64, design(960, 286)), hero.clip(Clip::WalkSide)),
                     leapTo(gl_pParticle_Pos, onFloor),
                     leaveBy(design(530, 70), design(530, 120))));
}

// --- The puzzle ---

void Stage5Layer::ani_MoveObj_Touch(int number) {
  switch (number) {
    // Done ends his AlwaysTappable state, so that a second tap cannot step the mission again.
    // onSkillWon and onGiverGone also read it as the sign that the kidnap has begun.
    case GreenGiver: stateOf(GreenGiver) = ObjState::Done; return set_Mission();
    case DoorKey: return pickUp(DoorKey);
    default: return TowerRoom::ani_MoveObj_Touch(number);
  }
}

// The boulder tumbles away, and uncovers the locked door.
void Stage5Layer::ani_MoveObj(int /*number*/) {
  objPlaying[Boulder] = true;
  play_EffectSnd(Sound::ObjectAppear);
  object(Boulder).run(sequence(
      together(moveBy(0.5, design(-60, 60)), rotateTo(0.5, -90), fadeOut(0.5)), settle(Boulder)));
  gl_pParticle_Pos = object(Boulder).position();
  effects.create_effect(Effect::Dust);
  // The door starts to fade in at 0.3 seconds, while the boulder is still fading until 0.5, so the
  // wall is not left bare between them.
  sprite(LockedDoor)
      .run(sequence(delay(0.3), effects.draw(Effect::Dust), fadeIn(0.5),
                    effects.remove(Effect::Dust)));
}

// The key is the only item here.
void Stage5Layer::useItem(int number, int item) {
  if (number != Keyhole) return;
  // The boulder is Done only after its tumble has settled. Returning before giveItem means that a
  // key tried too early is not handed over.
  if (!isDone(Boulder)) {
    gl_Hero_Action = Reaction::Miss;
    return;
  }
  giveItem(Keyhole, item);
  // Set at once and not after the fade, because check_SceneCompletion reads it.
  stateOf(Doorway) = ObjState::AlwaysTappable;
  effects.show(Effect::Hole);
  // Opacity goes to zero before the doorway is made visible, or it would flash up ahead of its
  // fade.
  object(Doorway).setOpacity(0);
  object(Doorway).setVisible(true);
  object(Doorway).run(sequence(delay(1.1), fadeIn(0.3), effects.remove(Effect::Sparkle),
                               effects.remove(Effect::Hole)));
  // Its tumble is over by now, as the check above requires, so no running action loses its sprite.
  removeObject(Boulder);
}

// A pair of object and skill that is not listed, such as red on the lantern, falls through to the
// miss.
void Stage5Layer::useSkill(int number, Skill skill) {
  if (number == Ice && skill == Skill::Red) return meltIce();
  if (number == OrangeGiver && skill == Skill::Zibble) return grant.skillTiming();
  if (number == Bramble && skill == Skill::Red) return burnBramble();
  if (number == Lantern && skill == Skill::Orange) return lightLantern();
  gl_Hero_Action = Reaction::Miss;
}

void Stage5Layer::afterItem() {
  if (check_SceneCompletion()) set_Mission();
}

void Stage5Layer::meltIce() {
  gl_Hero_Action = Reaction::Wow;
  objPlaying[Ice] = objPlaying[OrangeGiver] = true;
  stateOf(Ice) = ObjState::Done;
  imageDictionary.removeSprite(Glint);
  effects.show(Effect::Fire);
  // Created now but drawn only when the ice is gone, by the action below.
  effects.create_effect(Effect::OrangeFire);

  const Action cracking =
      createAnimation_WQ(IceCracking, {"npc/s5_char_o_2.png", 216, 136, 1, 1, 0.3});
  const Action dripping =
      createAnimation_WQ(IceDripping, {"npc/s5_char_o_3.png", 216, 136, 2, 1, 0.15});
  const Action thawing =
      createAnimation_WQ(GiverThawing, {"npc/s5_char_o_4.png", 108, 228, 10, 5, 0.2});
  object(Ice).run(
      sequence(cracking, repeat(5, dripping), disappear(), effects.draw(Effect::OrangeFire)));
  // Cracking takes 0.3 seconds and five drips of 0.3 take 1.5, so the giver appears at 1.8, when
  // the ice disappears. Thawing adds 10 frames of 0.2, and he settles at 3.8.
  object(OrangeGiver)
      .run(sequence(delay(1.8), appear(), thawing, settle(OrangeGiver),
                    effects.remove(Effect::Fire)));
}

void Stage5Layer::burnBramble() {
  gl_Hero_Action = Reaction::Wow;
  stateOf(Bramble) = ObjState::Done;
  // The layout puts the grass at 20, in front of the hero; with the bramble gone it drops to 7.
  sprite(towerGrassKey).setZ(behindObjectsZ);
  removeObject(Bramble);
  imageDictionary.removeSprite(BrambleFront);
}

// The key spins out of the lantern and falls to the floor.
void Stage5Layer::lightLantern() {
  hand.retire();
  gl_Hero_Action = Reaction::Wow;
  effects.remove_effect(Effect::OrangeSpot);
  stateOf(Lantern) = ObjState::Done;
  objPlaying[Lantern] = true;

  gl_pParticle_Pos = design(576, 82);
  effects.create_effect(Effect::Dust);
  object(DoorKey).setVisible(true);
  // The action runs on the key but settles the lantern, which is the object marked as playing. The
  // key has been Takeable since the table and merely needed to be seen.
  object(DoorKey).run(sequence(
      easeOut(0.5, together(rotateBy(1.0, 360), scaleTo(1.0, 1), moveTo(1.0, gl_pParticle_Pos))),
      createAnimation_WQ(KeyShining, {"bg/s5/s5_obj_8_1.png", 290, 162, 1, 1, 0.1}),
      effects.draw(Effect::Dust), settle(Lantern), effects.remove(Effect::Dust)));
}

void Stage5Layer::set_ObjState(int number) {
  switch (number) {
    case OrangeGiver:
      gl_Hero_Action = Reaction::Surprise;
      stateOf(OrangeGiver) = ObjState::WantsItem;
      removeObject(Ice);
      // Nothing plays these films any more: the glint went in meltIce, and the ice finished its
      // own before the giver thawed.
      for (const int key : {Glinting, IceCracking, IceDripping}) imageDictionary.erase(key);
      return effects.remove_effect(Effect::OrangeFire);
    case Boulder: stateOf(Boulder) = ObjState::Done; return;
    case Lantern: return removeObject(Lantern);
    case DoorKey: return collect(DoorKey, DoorKey);
    default: return;
  }
}

// The hand shows what orange is for as soon as there is a use for it.
void Stage5Layer::onSkillWon() {
  TowerRoom::onSkillWon();
  // Before the green giver is tapped the lantern is still Inactive, so beginPuzzle starts the
  // lesson in that case.
  if (isDone(GreenGiver)) hand.set_Tutorial(Tutorial::Start);
}

// The room must not slide away under an arrow or a ring that a quick player has opened meanwhile.
void Stage5Layer::onGiverGone() {
  const bool choosing = gl_iBgScroll_Mode == Mode::Command || gl_iBgScroll_Mode == Mode::Inventory;
  if (isDone(GreenGiver) && !choosing) RoomScroll::scrollTo(viewOfLantern);
}

}  // namespace zibble
