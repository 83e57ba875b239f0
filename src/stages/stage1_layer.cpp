/*
 * Builds one stage: the tables at the top become a StagePlan for StageLayer, and the methods below
 * add the stage's own puzzle, scenes and tutorial. A tap comes through onTap to ani_MoveObj_Touch,
 * and an obeyed swipe through closeArrow to ani_MoveObj; set_ObjState and useItem write new object
 * states. Both floors share those states, and check_Mission_DownFloor tests them to start the fall
 * once the upper floor is done. gl_iMission runs from Opening through UpperFloor, Falling and
 * Lying to LowerFloor and Finished, or straight from Lying to Finished if the pile is already
 * cleared.
 */
#include "stages/stage1_layer.h"

#include <algorithm>
#include <cstdlib>

namespace zibble {
namespace {

using enum Stage1Layer::Object;
using enum Stage1Layer::Mission;

// The numbers run without a gap up to 41: FirstMiddleCrack is 20, so its two cracks take 20 and
// 21, the pile's four take 22 to 25, and the twelve objects start at 30 and end at 41, just before
// the hero's 42. One more crack or object would therefore run into the next key.
enum Key {
  Foreground = 1,
  UpperView,
  LowerView,
  Holder,
  Pod,
  UpperFitted,
  LowerFitted,
  ExitFrame,
  PileMiddle,
  PileFront,
  Light,
  Slider,
  SliderTrack,
  Flicker,
  Pendulum,
  Puff1,
  Puff2,
  Puff3,
  Lamp,
  FirstMiddleCrack,     // two of them
  FirstPileCrack = 22,  // four of them
  PasserBy1 = 26,
  PasserBy2,
  PasserBy3,
  PasserBy3Tail,
  FirstObject,
  LidSliding = 44,
  CushionBouncing,
  Flickering,
  FirstCircle = 83,
};

constexpr int middleCracks = 2;
constexpr int pileCracks = 4;
constexpr int podTag = 20;
constexpr int cushionTag = 8;
constexpr int outsideZ = 3;  // behind the room's picture, seen through its windows
constexpr int wallZ = 4;
constexpr int behindObjectsZ = 7;
constexpr int overObjectsZ = 9;
constexpr int crackZ = 10;
constexpr int inFrontOfHeroZ = 18;
constexpr int foregroundZ = 19;
constexpr double pushDistance = 86;
constexpr double secondsBetweenPassersBy = 25;

// The circles that pulse over what is left to do once the first item has been used.
struct Circle {
  int object;
  ObjState dealtWith;
  double scale;
};
// A circle's place in this table gives its key, from 83 for LoosePart to 86 for Pile, so
// createCircles and circleOf depend on the same order. The cushion counts as dealt with when it is
// Tappable, which is its state after the last push.
constexpr Circle circles[] = {
    {LoosePart, ObjState::Taken, 0.7},
    {LowerSocket, ObjState::Done, 0.7},
    {Cushion, ObjState::Tappable, 1},
    {Pile, ObjState::Done, 1},
};

std::string itemPicture(int number) {
  return "bg/s1/s1_bg_item_" + std::to_string(number) + ".png";
}

std::vector<Piece> roomPieces() {
  std::vector<Piece> pieces = {
      {Foreground, "bg/s1/s1_bg_2.png", {726, 0}, foregroundZ},
      {Holder, itemPicture(1), {146, 556}, overObjectsZ},
      {Pod, itemPicture(2), {0, 544}, inFrontOfHeroZ},
      {.key = UpperFitted,
       .picture = itemPicture(3),
       .corner = {630, 328},
       .z = behindObjectsZ,
       .look = Look::Hidden},
      {.key = LowerFitted,
       .picture = itemPicture(4),
       .corner = {552, 228},
       .z = behindObjectsZ,
       .look = Look::Hidden},
      {ExitFrame, itemPicture(5), {904, 134}, behindObjectsZ},
      {PileMiddle, itemPicture(6), {726, 62}, overObjectsZ},
      {PileFront, itemPicture(7), {780, 32}, overObjectsZ},
      {Light, itemPicture(8), {316, 538}, behindObjectsZ},
      {Slider, itemPicture(9), {498, 208}, behindObjectsZ},
      {SliderTrack, itemPicture(10), {482, 202}, behindObjectsZ},
      {Flicker, itemPicture(11), {442, 574}, behindObjectsZ, roomKey, {}, Rect{0, 0, 102, 52}},
      {Pendulum, itemPicture(12), {320, 126}, behindObjectsZ, roomKey, {0.5, 0}},
      {Puff1, itemPicture(13), {874, 764}, behindObjectsZ, roomKey, centred},
      {Puff2, itemPicture(13), {902, 770}, behindObjectsZ, roomKey, centred},
      {Puff3, itemPicture(13), {930, 764}, behindObjectsZ, roomKey, centred},
      {Lamp, itemPicture(16), {422, 886}, behindObjectsZ, roomKey, {0.5, 1}},
  };
  const auto addCracks = [&](int firstKey, int count, const char* sheet, Vec2 corner, Size cell) {
    for (int i = 0; i < count; ++i) {
      // Three cells to a row: the fourth pile crack, i = 3, is row 1, column 0, and its cut starts
      // at (0, 212).
      const auto [row, column] = std::div(i, 3);
      const Rect cut{cell.width * column, cell.height * row, cell.width, cell.height};
      pieces.push_back({.key = firstKey + i,
                        .picture = sheet,
                        .corner = corner,
                        .z = crackZ,
                        .cut = cut,
                        .look = Look::Hidden});
    }
  };
  addCracks(FirstMiddleCrack, middleCracks, "bg/s1/s1_bg_item_6_1.png", {730, 74}, {234, 146});
  addCracks(FirstPileCrack, pileCracks, "bg/s1/s1_obj_7_1.png", {730, 100}, {264, 212});
  // Must come before the insertion below, which leaves the room and the passers-by out of it; of
  // those, the tail alone asks for crisp itself.
  for (Piece& piece : pieces) piece.crisp = true;

  pieces.insert(pieces.begin(),
                {
                    {roomKey, "bg/s1/s1_bg_1.png", {0, 0}, wallZ, onScrollNode},
                    {PasserBy1, itemPicture(17), {1024, 680}, outsideZ, onScrollNode},
                    {PasserBy2, itemPicture(18), {-830, 708}, outsideZ, onScrollNode},
                    {.key = PasserBy3,
                     .picture = itemPicture(19),
                     .corner = {1024, 708},
                     .z = outsideZ,
                     .parent = onScrollNode,
                     .cut = Rect{0, 76, 986, 170}},
                    {.key = PasserBy3Tail,
                     .picture = itemPicture(20),
                     .corner = {986, 0},
                     .z = outsideZ,
                     .parent = PasserBy3,
                     .cut = Rect{0, 76, 984, 170},
                     .crisp = true},
                });
  return pieces;
}

// A row's position is the object's number, used for its state, key and touch count, so the rows
// must keep the order of Stage1Layer::Object. The Transparent rows can't be seen at first but can
// be tapped, as objectAt tests visibility and not opacity.
std::vector<ObjectRow> objects() {
  using enum ObjState;
  return {
      {.picture = "bg/s1/s1_obj_1.png",
       .corner = {612, 712},
       .state = WantsSwipe,
       .command = Command::Down,
       .shake = Shake::Vertical,
       .cut = Rect{0, 0, 160, 170}},
      {"bg/s1/s1_obj_2.png", {110, 564}, WantsSwipe, Command::Up},
      {"bg/s1/s1_obj_3.png", {624, 536}, Hidden},
      {.picture = "bg/s1/s1_obj_4.png",
       .corner = {624, 376},
       .state = WantsItem,
       .shake = Shake::Sideways},
      {.picture = "bg/s1/s1_obj_5.png",
       .corner = {552, 292},
       .state = WantsItem,
       .shake = Shake::Sideways},
      {.picture = "bg/s1/s1_obj_6.png",
       .corner = {188, 96},
       .state = WantsSwipe,
       .command = Command::Right,
       .touchCount = 2,
       .cut = Rect{750, 0, 150, 156}},
      {.picture = "bg/s1/s1_obj_7.png",
       .corner = {714, 76},
       .state = Tappable,
       .touchCount = 8,
       .shake = Shake::Sideways},
      {.picture = "bg/s1/s1_obj_8.png",
       .corner = {824, 146},
       .state = AlwaysTappable,
       .look = Look::Transparent},
      {.picture = "bg/s1/s1_obj_9.png",
       .corner = {422, 886},
       .state = Tappable,
       .look = Look::Transparent},
      {"bg/s1/s1_obj_10.png", {458, 766}, Tappable},
      {.picture = "bg/s1/s1_obj_11.png",
       .corner = {70, 304},
       .state = Tappable,
       .look = Look::Transparent},
      {.picture = "bg/s1/s1_obj_12.png",
       .corner = {458, 132},
       .state = Tappable,
       .look = Look::Transparent},
  };
}

HeroPlan heroPlan() {
  return {
      .heroKey = 42,
      .heroIdleKey = 47,
      .heroWaitKey = 48,
      .clips = {{62, Clip::Eat, 0.1},
                {65, Clip::WalkSide},
                {67, Clip::Shiver},
                {68, Clip::Loll},
                {69, Clip::StandUp},
                {70, Clip::GetOut1},
                {71, Clip::GetOut2},
                {72, Clip::Crouch},
                {73, Clip::FallDown2},
                {74, Clip::FallDown3, 0.15},
                {75, Clip::FallDown4},
                {76, Clip::FallDown5},
                {77, Clip::FallDown6},
                {78, Clip::Beckon1},
                {79, Clip::Beckon2}},
      .start = design(200, 590),
      .waitsIn = {UpperFloor, LowerFloor},
      .answersTapsIn = {UpperFloor, LowerFloor},
      .silentWow = true,
      .springSoundsTwice = true,
  };
}

StagePlan plan() {
  // The room is as wide as the design; a phone shows its middle.
  const double left = bgImgSize.width == gl_WinSizeInPixels.width ? 0 : farthestScroll().x / 2;
  return {
      .endMission = Finished,
      .backBg = {{UpperView, "bg/s1/s1_bg_back_1.png", {66, 636}, 2, onLayer},
                 {LowerView, "bg/s1/s1_bg_back_1_1.png", {796, 64}, 2, onLayer}},
      .mainBg = roomPieces(),
      .portal = Portal{design(890, 164), wallZ},
      .objKeyBase = FirstObject,
      .objects = objects(),
      .hero = heroPlan(),
      .scroll = {.start = {left, 0}, .upAndDownOnly = true, .stoppedByTouchInAnyMode = false},
      .arrow = {.cmdArrowKey = 80, .stopsObject = true},
      .effects = {{.id = Effect::Burst, .description = "effect/effect_4.plist", .scale = 1.5}},
      .tutorial = {.tutorialHandKey = 88,
                   .fadeSeconds = 0.3,
                   .lessons = {{UpperSocket, Tutorial::TapTarget, Tutorial::OpenItems,
                                Tutorial::PickItem}}},
      .speedButtonKey = 82,
  };
}

Action swing(double seconds) {
  // The turns add up to nothing, -8 + 8 + 8 - 8, so the swing doesn't drift. It reaches 8 degrees
  // to either side, and swing(0.4) takes 1.6 s a round.
  const Action tip = rotateBy(seconds, -8);
  return forever(sequence(tip, repeat(2, tip.reversed()), tip));
}

// The three puffs share one beat, each `lag` behind its start.
Action puff(double lag) {
  // The lag is taken off the second delay again, so a round lasts 0.9 + 0.5 + 0.45 + 2.0 = 3.85 s
  // whatever the lag, and the three puffs keep their distance. lag may not exceed 0.9. The puff
  // shrinks back while it is transparent.
  return forever(sequence(delay(lag), together(fadeOut(0.5), easeOut(0.35, scaleTo(0.45, 3))),
                          delay(0.9 - lag), scaleTo(0.45, 1), fadeIn(2.0)));
}

Action bounce(double seconds) { return sequence(scaleTo(seconds, 1.1), scaleTo(seconds, 1)); }

}  // namespace

Stage1Layer::Stage1Layer() : StageLayer(plan()) {}

// --- Scenery ---

void Stage1Layer::createBgItemAction() {
  createCircles();
  imageDictionary.createAnimation_WQ(LidSliding,
                                     {"bg/s1/s1_obj_1.png", 160, 170, 7, 6, 0.1, {}, true});
  imageDictionary.createAnimation_WQ(CushionBouncing, {"bg/s1/s1_obj_6.png", 150, 156, 6, 6, 0.06});
  sprite(Flicker).run(forever(imageDictionary.createAnimation_WQ(
      Flickering, {"bg/s1/s1_bg_item_11.png", 102, 53, 4, 4, 0.1})));
  sprite(Pendulum).run(swing(0.4));
  sprite(Lamp).run(swing(0.6));
  sprite(Puff1).run(puff(0));
  sprite(Puff2).run(puff(0.3));
  sprite(Puff3).run(puff(0.6));
}

// Something huge goes by outside, and the room trembles.
void Stage1Layer::draw_hugeAni() {
  const auto width = [this](int key) { return sprite(key).contentSize().width; };
  const auto pass = [this](int key, double after, double seconds, double toX) {
    const Vec2 start = Scenery::cornerOf(key);
    sprite(key).stopAllActions();
    sprite(key).run(sequence(place(start), delay(after), moveTo(seconds, {toX, start.y})));
  };
  pass(PasserBy1, 0, 3.0, -width(PasserBy1));
  pass(PasserBy2, 5, 2.0, gl_WinSize.width);
  // The tail is a child of PasserBy3 and trails behind it, so the pair has to travel both widths
  // to leave the window.
  pass(PasserBy3, 8, 1.5, -width(PasserBy3) - width(PasserBy3Tail));

  // Ends with place() so that the last (1, 1) step isn't kept and the room can't creep away over
  // many rounds. A tremble takes 0.5 s, which puts the two groups at 5 to 6 s and 8 to 9.5 s,
  // starting with PasserBy2 and PasserBy3.
  const Action tremble =
      sequence(thereAndBack(moveBy(0.1, {-1, 1})), thereAndBack(moveBy(0.1, {1, 1})),
               moveBy(0.1, {1, 1}), place(Scenery::cornerOf(roomKey)));
  scenery.room().run(sequence(delay(5), repeat(2, tremble), delay(2), repeat(3, tremble)));
}

void Stage1Layer::bgShake(int number) {
  scenery.shakeRoom(shakeOf(number), ZQConvertPoint(4), ZQConvertPoint(6));
}

// --- Missions and events ---

void Stage1Layer::set_Mission() {
  // A call leaves the current mission for the next; once Finished it stays there. gl_iMission is
  // advanced first, so whatever the new mission starts already sees it, as sideActions must when
  // playFall runs.
  switch (gl_iMission) {
    case Opening:
      gl_iMission = UpperFloor;
      showSpeedButton(false);
      gl_iBgScroll_Mode = Mode::FreePlay;
      hero.set_heroBaseAc();
      hugeAniTimer_.schedule(secondsBetweenPassersBy);
      return hand.set_Tutorial(Tutorial::Start, centreOf(Lid));
    case UpperFloor: gl_iMission = Falling; return playFall();
    case Falling:
      gl_iMission = Lying;
      gl_Hero_Action = Reaction::Busy;
      gl_iBgScroll_Mode = Mode::FreePlay;
      showSpeedButton(false);
      return hand.set_Tutorial(
          Tutorial::Explore,
          hero.sprite().position() + hand.sprite().contentSize().at({-1.0 / 3, 0.5}));
    case Lying:
      showSpeedButton(false);
      // With the pile cleared as well there is nothing left to do below, so LowerFloor is skipped.
      // playGettingUp makes the same test to choose between walking him out and leaving him at the
      // pile; the two must agree.
      if (check_SceneCompletion()) break;
      gl_iMission = LowerFloor;
      gl_Hero_Action = Reaction::Idle;
      gl_iBgScroll_Mode = Mode::FreePlay;
      return;
    default: break;
  }
  gl_iMission = Finished;
  gl_Hero_Action = Reaction::Busy;
  enterEventMode();
}

// The sockets are mended, and the cushion lies where he will land.
bool Stage1Layer::isUpperFloorDone() const {
  return isDone(UpperSocket) && isDone(LowerSocket) && stateOf(Cushion) == ObjState::Tappable;
}

bool Stage1Layer::check_SceneCompletion() const { return isUpperFloorDone() && isDone(Pile); }

void Stage1Layer::check_Mission_DownFloor() {
  if (gl_iMission == UpperFloor && isUpperFloorDone()) set_Mission();
}

std::vector<StageLayer::SideAction> Stage1Layer::sideActions() const {
  // These are the pairs of key and tag that ani_OpeningAc and playFall hand to playSide; a change
  // in one place must be made in the other.
  if (gl_iMission == Opening) return {{Pod, podTag}};
  if (gl_iMission == Falling) return {{keyOf(Cushion), cushionTag}};
  return {};
}

// The pod rattles and bursts, and Zibble hops out.
void Stage1Layer::ani_OpeningAc() {
  gl_iTutorial_Step = Tutorial::Start;
  gl_pParticle_Pos = sprite(Pod).position() + sprite(Pod).contentSize().at({0.5, 0.25});

  std::vector<Frame> opening;
  for (const char* frame : {"1", "2", "3"}) {
    opening.push_back(Sprite::create(std::string("bg/s1/s1_bg_item_2_") + frame + ".png")->frame());
  }
  const Action rattle = thereAndBack(moveBy(0.1, design(8, 0)));
  // Up to the burst this side takes 1.0 + 1.2 + 0.8 + 0.8 + 0.5 + 0.8 = 5.1 s, a rattle being 0.2
  // s there and back. The hero's delay of 5.24 s below puts his jump just after the rattling, so
  // change both together.
  playSide({Pod, podTag},
           sequence(delay(1.0), repeat(6, rattle), delay(0.8), repeat(4, rattle), delay(0.5),
                    repeat(4, rattle), effects.create(Effect::Burst), effects.draw(Effect::Burst),
                    together(animate(opening, 0.1), sound(Sound::Crack)),
                    together(fadeOut(0.2), scaleTo(0.2, 1.2)), effects.remove(Effect::Burst)));
  ani_EventAc(sequence(delay(5.24),
                       together(jumpBy(0.5, design(60, -20), ZQConvertPoint(40)),
                                sequence(hero.clip(Clip::GetOut1), hero.clip(Clip::GetOut2))),
                       delay(0.05), hero.idle(), flipX(true), hero.clip(Clip::Touch1), hero.idle(),
                       call([this] { imageDictionary.erase(Pod); })));
}

// He walks to the edge, slips down the slide and bounces off the cushion.
void Stage1Layer::playFall() {
  // The pile can be cleared before the fall; then this is the last thing to solve, and he gets the
  // bigger cheer.
  const bool complete = check_SceneCompletion();
  if (complete) play_EffectSnd(Sound::Solve);
  // The 7.25 s run from the start of the event to his landing, so they hang on the lengths of the
  // steps in the hero's sequence below.
  playSide({keyOf(Cushion), cushionTag},
           sequence(delay(7.25), imageDictionary.animation(CushionBouncing)));
  gl_pParticle_Pos = design(396, 118);
  // One WalkSide cycle goes with 0.64 s of travel: here 4 x 0.64 = 2.56, and in the later walks 3
  // x 0.64 = 1.92 and 2 x 0.64 = 1.28. Keep that ratio, or his steps no longer match his speed.
  ani_EventAc(sequence(
      flipX(true), hero.clip(complete ? Clip::BigWow1 : Clip::Wow),
      together(hero.clip(Clip::WalkSide, 4), moveTo(2.56, design(794, 580))),
      together(hero.clip(Clip::WalkSide), moveTo(0.64, design(867, 534))), flipX(false),
      hero.clip(Clip::Crouch), hero.clip(Clip::FallDown2),
      together(place(design(828, 584)), hero.clip(Clip::FallDown3)), place(design(764, 454)),
      together(sound(Sound::Slide), hero.clip(Clip::FallDown4, 3),
               easeOut(0.35, moveTo(0.9, design(448, 120)))),
      effects.create(Effect::Dust),
      together(place(design(396, 88)), effects.draw(Effect::Dust), hero.clip(Clip::FallDown5)),
      together(easeIn(0.3, moveTo(0.6, design(310, 86))), hero.clip(Clip::FallDown6)),
      effects.remove(Effect::Dust)));
}

void Stage1Layer::playGettingUp() {
  const Action upAndOverToPile =
      sequence(hero.clip(Clip::StandUp), hero.idle(), flipX(true),
               together(hero.clip(Clip::WalkSide, 3), moveTo(1.92, design(660, 86))));
  if (check_SceneCompletion()) {
    // Raised above the hero so that he walks out behind the frame.
    sprite(ExitFrame).setZ(inFrontOfHeroZ);
    ani_EventAc(sequence(upAndOverToPile,
                         together(hero.clip(Clip::WalkSide, 2), moveTo(1.28, design(960, 176))),
                         fadeOut(0.3)));
  } else {
    ani_EventAc(sequence(hero.clip(Clip::Shiver), hero.clip(Clip::Loll), delay(0.15),
                         upAndOverToPile, hero.clip(Clip::SurpriseSide),
                         hero.clip(Clip::Nothing, 2), flipX(false), hero.idle()));
  }
}

void Stage1Layer::playExit() {
  sprite(ExitFrame).setZ(inFrontOfHeroZ);
  celebrate(sequence(flipX(true),
                     together(hero.clip(Clip::WalkSide, 2), moveTo(1.28, design(960, 196))),
                     fadeOut(0.3)));
}

// --- The puzzle ---

void Stage1Layer::onTap(Vec2 point) {
  // While he lies there a poke at him is the one tap that counts: objects don't answer, and a miss
  // changes nothing.
  if (gl_iMission == Lying) {
    if (!hero.pokeWhileDown(point)) return;
    playGettingUp();
    return hand.retire();
  }
  // Worked out before the base class handles the tap, because the last tap makes the pile Done and
  // objectAt would then no longer find it.
  const bool onPile = !hero.isTouchInside_Hero(point) && objectAt(point) == Pile;
  StageLayer::onTap(point);
  if (onPile) effects.find(Effect::Dust)->setPosition(point);
}

void Stage1Layer::ani_MoveObj_Touch(int number) {
  shakeFor(number);
  switch (number) {
    case HiddenPart: pickUp(HiddenPart); break;
    case Pile: chipAtPile(); break;
    case Cushion:
      objPlaying[Cushion] = true;
      object(Cushion).run(sequence(imageDictionary.animation(CushionBouncing), release(Cushion)));
      break;
    case Exit:
      // Once everything is done an event has the hero, so a tap here always comes too early.
      gl_Hero_Action = Reaction::Miss;
      break;
    default: playToy(number); break;
  }
}

// The pile goes from front to back: one tap for the front, three for the middle, five for the rest.
void Stage1Layer::chipAtPile() {
  effects.show(Effect::Dust);
  play_EffectSnd(Sound::Crack);
  if (gl_iObj_TouchCnt[Pile] == 0) return clearPile();

  constexpr int frontGone = 7;
  constexpr int middleGone = 4;
  // The count starts at 8. left is 7 on the first tap and the front goes; 6 and 5 crack the middle
  // and 4 takes it away; 3 to 0 open the four cracks of the back, from key 22 to 25. The ninth tap
  // finds 0 and goes to clearPile().
  const int left = --gl_iObj_TouchCnt[Pile];
  Sprite& part = left == frontGone    ? sprite(PileFront)
                 : left >= middleGone ? sprite(PileMiddle)
                                      : object(Pile);
  const bool gone = left == frontGone || left == middleGone;
  // A quick second tap cuts off the first bounce. bounce() sets absolute scales and ends at 1, so
  // no growth adds up, and the new run takes over removing the dust.
  part.stopAllActions();
  part.run(sequence(bounce(0.05), gone ? disappear() : delay(0), delay(0.3),
                    effects.remove(Effect::Dust)));

  if (left == middleGone) {
    // These cracks are sprites of their own and would hang in the air once the middle has gone.
    for (int i = 0; i < middleCracks; ++i) imageDictionary.removeSprite(FirstMiddleCrack + i);
  } else if (!gone) {
    Sprite& crack = sprite(left > middleGone ? FirstMiddleCrack + (frontGone - 1 - left)
                                             : FirstPileCrack + (middleGone - 1 - left));
    crack.setVisible(true);
    crack.run(bounce(0.04));
  }
}

void Stage1Layer::clearPile() {
  // Done at once and not after the animation, so that objectAt passes over the pile from now on.
  stateOf(Pile) = ObjState::Done;
  for (int i = 0; i < pileCracks; ++i) imageDictionary.removeSprite(FirstPileCrack + i);
  imageDictionary.removeSprite(PileMiddle);
  imageDictionary.removeSprite(PileFront);
  object(Pile).run(sequence(scaleTo(0.05, 1.1), scaleTo(0.02, 1), disappear(), delay(0.3),
                            effects.remove(Effect::Dust)));
  retireCircle(Pile);
  // Before the fall the hero just rejoices: the Done state is kept, and check_SceneCompletion
  // finds it when he falls and gets up.
  if (gl_iMission == LowerFloor) {
    playExit();
  } else {
    gl_Hero_Action = Reaction::Wow;
  }
}

void Stage1Layer::playToy(int number) {
  // Holds off further taps until release(), which matters for the relative moves below: a slider
  // caught halfway would end up in the wrong place.
  objPlaying.at(number) = true;
  const auto play = [&](Sprite& part, const Action& action) {
    part.run(sequence(action, release(number)));
  };
  // The two switches keep their position in their touch count.
  const auto toggle = [number] { return (gl_iObj_TouchCnt.at(number) ^= 1) == 1; };
  const Action slideDown = moveBy(0.2, design(0, -26));
  switch (number) {
    // Counting from 0, the first tap flips the count to 1 and puts the light out; the second flips
    // it back to 0 and lights it.
    case LightSwitch:
      return play(sprite(Light), toggle() ? sequence(blink(0.4, 2), disappear())
                                          : sequence(appear(), blink(0.6, 3)));
    case Lever: return play(sprite(Slider), toggle() ? slideDown : slideDown.reversed());
    case Wobbler:
      return play(object(Wobbler), repeat(2, sequence(rotateBy(0.1, -30), rotateBy(0.2, 30))));
    // A number without a case of its own ends up here, so a new toy needs a case above.
    default: return play(object(Ghost), sequence(fadeIn(1.5), delay(1.5), fadeOut(0.5)));
  }
}

void Stage1Layer::ani_MoveObj(int number) {
  gl_pParticle_Pos = object(number).position();
  objPlaying.at(number) = true;
  if (number == Lid) {
    hand.hide_Tutorial();
    object(Lid).run(sequence(wiggle(),
                             together(easeOut(0.25, moveBy(0.3, design(0, -108))),
                                      imageDictionary.animation(LidSliding)),
                             settle(Lid)));
  } else if (number == LoosePart) {
    effects.create_effect(Effect::Vanish);
    object(LoosePart).run(sequence(wiggle(), easeBackOut(moveBy(0.5, design(0, 40))),
                                   effects.draw(Effect::Vanish), vanish(), settle(LoosePart),
                                   effects.remove(Effect::Vanish)));
    retireCircle(LoosePart);
  } else {
    pushCushion();
  }
}

void Stage1Layer::pushCushion() {
  // The stored corner moves first, because the dust and the target, centreOf(Cushion), are worked
  // out from it; the sprite then catches up. Three pushes add 3 x 86 = 258.
  gl_pObj_Pos[keyOf(Cushion)].x += pushDistance;
  gl_pParticle_Pos = Scenery::cornerOf(keyOf(Cushion)) + design(0, 20);
  play_EffectSnd(Sound::Push);
  object(Cushion).run(sequence(effects.create(Effect::Dust),
                               together(sequence(delay(0.2), effects.draw(Effect::Dust)),
                                        easeBackInOut(moveTo(0.5, centreOf(Cushion)))),
                               settle(Cushion)));
  // Hidden for the move, since it would stay at the old place; set_ObjState shows it again at the
  // new centre if another push is needed.
  circleOf(Cushion).setVisible(false);
}

// An item has the number of the object that it came from.
void Stage1Layer::useItem(int number, int item) {
  const bool upper = number == UpperSocket;
  // The upper socket takes the part from under the lid, the lower one the loose part. A wrong item
  // changes no object's state here.
  if (item != (upper ? HiddenPart : LoosePart)) {
    gl_Hero_Action = Reaction::Miss;
    if (upper && gl_iTutorial_Step > Tutorial::TapTarget) {
      gl_iTutorial_Step = Tutorial::TapTarget;
      hand.hide_Tutorial();
    }
    return;
  }

  if (upper) {
    gl_iTutorial_Step = Tutorial::Explore;
    hand.hide_Tutorial();
    draw_TutorialCircle();
  } else {
    retireCircle(LowerSocket);
  }
  giveItem(number, item);
  stateOf(item) = ObjState::Done;
  // Invisible but not yet gone: the sprite still has to carry the sequence below that settles it.
  object(number).setVisible(false);
  sprite(upper ? UpperFitted : LowerFitted).setVisible(true);
  object(number).run(sequence(delay(0.3), settle(number), effects.remove(Effect::Sparkle)));
}

void Stage1Layer::afterItem() { check_Mission_DownFloor(); }

void Stage1Layer::set_ObjState(int number) {
  switch (number) {
    case Lid:
      gl_Hero_Action = Reaction::Surprise;
      stateOf(Lid) = ObjState::Done;
      // State and visibility must change together, as objectAt passes over a part that is Hidden
      // or not visible.
      stateOf(HiddenPart) = ObjState::Tappable;
      object(HiddenPart).setVisible(true);
      hand.set_Tutorial(Tutorial::TakeItem, centreOf(HiddenPart));
      break;
    case HiddenPart: hand.set_Tutorial(Tutorial::TapTarget); [[fallthrough]];
    case LoosePart: collect(number, number); break;
    case Cushion:
      gl_Hero_Action = Reaction::Wow;
      // The count starts at 2: the first two pushes leave 1 and 0 and the object still wants a
      // swipe, the third makes it Tappable. That state is what isUpperFloorDone waits for.
      if (gl_iObj_TouchCnt[Cushion] > 0) {
        --gl_iObj_TouchCnt[Cushion];
        circleOf(Cushion).setPosition(centreOf(Cushion));
        circleOf(Cushion).setVisible(true);
      } else {
        stateOf(Cushion) = ObjState::Tappable;
        retireCircle(Cushion);
      }
      break;
    default: break;
  }
  // The cushion stays, as he is to land on it and it can still be tapped.
  if (number != Cushion) removeObject(number);
  shakeFor(number);
  check_Mission_DownFloor();
}

// --- The tutorial ---

std::optional<Action> Stage1Layer::specialIdle() {
  // He beckons until the tutorial reaches the upper socket; after that there is no special idling.
  if (gl_iTutorial_Step >= Tutorial::TapTarget) return std::nullopt;
  return sequence(hero.clip(Clip::Beckon1, 4), hero.clip(Clip::Beckon2, 2));
}

void Stage1Layer::openArrow() {
  StageLayer::openArrow();
  if (gl_iSelect_Obj != Lid || gl_iTutorial_Step != Tutorial::Start) return;
  // place() opens the round, so the repeated swipe starts above the lid's centre again and doesn't
  // wander down. A round takes 0.2 + 1.0 + 0.2 = 1.4 s.
  hand.demonstrate(Tutorial::SwipeDown, sequence(place(centreOf(Lid) + Vec2{0, 30}), fadeIn(0.2),
                                                 moveBy(1.0, design(0, -120)), fadeOut(0.2)));
}

void Stage1Layer::closeArrow(bool obeyed) {
  // Comes before the base class, because an obeyed swipe there runs ani_MoveObj, which hides the
  // hand; in the other order the hand would be tapping again over the sliding lid.
  if (gl_iTutorial_Step == Tutorial::SwipeDown) hand.set_Tutorial(Tutorial::Start, centreOf(Lid));
  StageLayer::closeArrow(obeyed);
}

void Stage1Layer::inven_Open() {
  StageLayer::inven_Open();
  // Switches visibility and not opacity, so a pulse started by draw_TutorialCircle is not lost
  // while the ring is open.
  for (const Circle& circle : circles) circleOf(circle.object).setVisible(false);
}

void Stage1Layer::inven_Close() {
  StageLayer::inven_Close();
  for (const Circle& circle : circles) {
    // A circle that hasn't started yet or has been retired becomes visible too, but at opacity 0,
    // so nothing shows.
    if (!isDone(circle.object)) circleOf(circle.object).setVisible(true);
  }
}

void Stage1Layer::createCircles() {
  for (int key = FirstCircle; const Circle& circle : circles) {
    Sprite& ring =
        imageDictionary.add(key++, Sprite::create("help/tutorial_1.png"), scenery.room(), effectZ);
    ring.setPosition(centreOf(circle.object));
    ring.setScale(circle.scale);
    ring.setOpacity(0);
  }
}

void Stage1Layer::draw_TutorialCircle() {
  for (const Circle& circle : circles) {
    const ObjState state = stateOf(circle.object);
    // Done is tested as well because a state can go past dealtWith: the loose part counts as dealt
    // with when Taken, and useItem makes it Done.
    if (state == circle.dealtWith || state == ObjState::Done) continue;
    circleOf(circle.object).run(forever(sequence(fadeIn(0.5), fadeOut(0.5))));
  }
}

Sprite& Stage1Layer::circleOf(int number) const {
  // number must stand in the table. For another object find() would give the end, index 4, and so
  // key 87, which is no circle.
  const auto index = std::ranges::find(circles, number, &Circle::object) - std::begin(circles);
  return sprite(FirstCircle + static_cast<int>(index));
}

// Borrows the hand's fade: the pulse stops and the circle fades out, and one that hasn't begun
// stays transparent.
void Stage1Layer::retireCircle(int number) { hand.hide_Tutorial(circleOf(number)); }

}  // namespace zibble
