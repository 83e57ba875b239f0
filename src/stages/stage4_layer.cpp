/*
 * Lays out an icy cave and runs its chain of puzzles. plan() gathers the tables of pieces,
 * objects, hero and lessons and hands them to StageLayer; the member functions then work on
 * sprites by key and on objects by number. Swipes are played in ani_MoveObj, items in useItem and
 * skills in useSkill, while set_ObjState holds what follows for an object and often makes the next
 * one usable. gl_iMission tells the scripted walks from free play, and set_Mission moves it on.
 * Several animations run side by side on different sprites and meet by their durations alone, so
 * such times must be changed together.
 */
#include "stages/stage4_layer.h"

namespace zibble {
namespace {

using enum Stage4Layer::Object;
using enum Stage4Layer::Mission;

// Pieces, objects and animations are numbered in one run without overlap. The twelve objects take
// 23 to 34, the hero 35, the eight loops 36 to 43 and the three shards 46 to 48, just below
// PoolFilling at 49. One more entry before FirstObject would push the last object onto the hero's
// 35.
enum Key {
  FirstTile = 1,  // three of them
  Front = 4,
  FirstFrontTile,  // six of them
  Firefly = 11,
  BlockGlints,
  IcicleGlints,
  PondGlints,
  Bat,
  HighCrystal,
  LowCrystal,
  Mushroom,
  Pebbles,
  Drip,
  Unseen,
  PondIce,
  FirstObject,
  FirstLoop = 36,  // one for each of the firefly to the mushroom
  Dripping = 44,
  BigDrip,
  FirstShards,
  PoolFilling = 49,
  FirstHelp = 85,
};

// dropStalactite plays shards 0, 1 and 2 one by one, and set_ObjState erases this many, so the two
// must agree.
constexpr int shardPictures = 3;
constexpr Size dripCell{88, 102};
constexpr double smallDripScale = 0.5;
constexpr int wallZ = 4;
constexpr int behindObjectsZ = 7;
constexpr int overObjectsZ = 9;  // the glints, and what lies on the pond
constexpr int batZ = 10;
constexpr int pearlZ = 13;  // over the pool and under the hero
constexpr int frontZ = 16;
constexpr int dripZ = 18;  // over the hero, and under the giver and the stones
constexpr int inFrontOfHeroZ = 20;
constexpr int aboveVeilZ = 24;

// In design units: where Zibble lands, and the scroll offset that shows the ice block.
constexpr Vec2 landing{1420, 338};
constexpr Vec2 viewOfIceBlock{-40, -40};

// For example, "bg_item" and 1 give "bg/s4/s4_bg_item_1.png".
std::string picture(const std::string& name, int number) {
  return "bg/s4/s4_" + name + "_" + std::to_string(number) + ".png";
}

// The picture's number follows from the key: Drip is 20, so 20 - 11 + 1 gives picture 10. The keys
// from the firefly to the pond ice must therefore keep the order of the picture files.
Piece item(Key key, Vec2 corner, int z, std::optional<Rect> cut = std::nullopt) {
  return {key, picture("bg_item", key - Firefly + 1), corner, z, roomKey, centred, cut};
}

// The first piece in the list must already be the one that the tiles belong to: they take its key
// as parent and its z.
void addTiles(std::vector<Piece>& pieces, int firstKey, const char* name,
              std::initializer_list<Vec2> corners) {
  // This is a copy, because push_back below may move the vector's contents and leave a reference
  // dangling.
  const Piece whole = pieces.front();
  for (int i = 0; const Vec2 corner : corners) {
    pieces.push_back({.key = firstKey + i,
                      .picture = picture(name, i + 1),
                      .corner = corner,
                      .z = whole.z,
                      .parent = whole.key,
                      .crisp = true});
    ++i;
  }
}

std::vector<Piece> roomPieces() {
  std::vector<Piece> pieces = {{.key = roomKey,
                                .picture = "bg/s4/s4_bg_1.png",
                                .z = wallZ,
                                .parent = onScrollNode,
                                .crisp = true}};
  addTiles(pieces, FirstTile, "bg_1", {{0, 256}, {1024, 256}, {1024, 0}});
  Piece unseen = item(Unseen, {608, 144}, behindObjectsZ);
  unseen.look = Look::Transparent;
  pieces.insert(pieces.end(),
                {item(BlockGlints, {0, 376}, overObjectsZ, firstCell(162, 272)),
                 item(IcicleGlints, {1124, 500}, overObjectsZ, firstCell(126, 258)),
                 item(PondGlints, {282, 238}, overObjectsZ, firstCell(180, 110)),
                 item(Bat, {776, 532}, batZ, firstCell(114, 170)),
                 item(HighCrystal, {1004, 498}, wallZ, firstCell(156, 186)),
                 item(LowCrystal, {130, 416}, wallZ, firstCell(130, 160)),
                 item(Mushroom, {1202, 338}, wallZ, firstCell(86, 116)),
                 item(Pebbles, {266, 214}, overObjectsZ),
                 item(Drip, {1170, 474}, dripZ, firstCell(dripCell.width, dripCell.height)), unseen,
                 item(PondIce, {254, 224}, overObjectsZ)});
  return pieces;
}

std::vector<Piece> frontPieces() {
  std::vector<Piece> pieces = {{Front, "bg/s4/s4_bg_front_1.png", {36, 0}, frontZ, onLayer}};
  addTiles(pieces, FirstFrontTile, "bg_front_1",
           {{-46, 552}, {400, 276}, {466, 552}, {978, 552}, {1213, 276}, {962, 0}});
  // The firefly is not made with item(), since its parent is the front picture and not the room.
  pieces.push_back(
      {Firefly, picture("bg_item", 1), {346, 96}, frontZ, Front, {}, firstCell(88, 172)});
  return pieces;
}

// The rows stand in the order of Stage4Layer::Object, because a row's place is its object's
// number. An object that starts Inactive gets its turn from another's solution: the front stone
// frees the back one, and the ice block frees the boulder.
std::vector<ObjectRow> objects() {
  using enum ObjState;
  return {
      {.picture = "npc/s4_char_r.png", .corner = {746, 14}, .state = Inactive, .z = inFrontOfHeroZ},
      {.picture = "bg/s4/s4_obj_2.png",
       .corner = {782, 10},
       .state = Inactive,
       .command = Command::Up,
       .z = inFrontOfHeroZ},
      {.picture = "bg/s4/s4_obj_3.png",
       .corner = {690, 0},
       .state = WantsSwipe,
       .command = Command::Up,
       .z = inFrontOfHeroZ},
      {"bg/s4/s4_obj_4.png", {0, 336}, Inactive, Command::Left},
      {"bg/s4/s4_obj_5.png", {0, 356}, WantsItem},
      {"bg/s4/s4_obj_6.png", {332, 526}, WantsSwipe, Command::Sideways},
      {"bg/s4/s4_obj_7.png", {306, 246}, Inactive},
      {"bg/s4/s4_obj_8.png", {1154, 520}, WantsItem},
      {.picture = "bg/s4/s4_obj_9.png",
       .corner = {1102, 214},
       .state = Inactive,
       .cut = firstCell(188, 120),
       .look = Look::Transparent},
      {.picture = "bg/s4/s4_obj_10.png",
       .corner = {1134, 206},
       .state = Inactive,
       .z = pearlZ,
       .look = Look::Hidden},
      {.picture = "bg/s4/s4_obj_11.png", .corner = {721, 188}, .state = WantsItem, .crisp = true},
      {.picture = "bg/s4/s4_obj_12.png",
       .corner = {0, 370},
       .state = Inactive,
       .look = Look::Transparent},
  };
}

// He starts straight above the landing place, at the window's upper edge, so that the first move
// of the opening is a fall.
HeroPlan heroPlan() {
  return {
      .heroKey = 35,
      .heroIdleKey = 50,
      .heroWaitKey = 51,
      .earthquakeKey = 73,
      .clips = {{68, Clip::Skill1},
                {69, Clip::Skill2},
                {70, Clip::WalkSide},
                {71, Clip::WalkFront},
                {72, Clip::WalkAway},
                {78, Clip::Drop},
                {79, Clip::GetOut2}},
      .start = {ZQConvertPoint(landing.x), gl_WinSize.height},
      .scale = 0.7,
      .waitsIn = {Arrived},
      .answersTapsIn = {Arrived, Exploring},
  };
}

// The boulder lies at the room's very edge, so its swipe is shown and measured further right.
ArrowRow boulderArrow() {
  return {.command = Command::Left,
          .start = design(120, 40),
          .rotation = 90,
          .stroke = design(-60, 0),
          .reach = ZQConvertPoint(20),
          .origin = design(120, 0)};
}

std::vector<Lesson> lessons() {
  using enum Tutorial;
  // The roomStep of each lesson is the value passed to hand.set_Tutorial: TapGiver when Zibble has
  // arrived, and Start when the ice block is the next thing to melt.
  return {{.object = RedGiver,
           .roomStep = TapGiver,
           .firstRingStep = OpenSkills,
           .lastRingStep = PickOwnColour,
           .shiftInHandWidths = -0.25},
          {IceBlock, Start, OpenSkillsForRed, PickRed, Skill::Red}};
}

StagePlan plan() {
  // The view opens at the far right, where Zibble lands. It stays there during his fall, since
  // followsHero() is false in Opening.
  const Vec2 topRight = farthestScroll() + design(40, 40);
  return {
      .endMission = Finished,
      .mainBg = roomPieces(),
      .frontBg = frontPieces(),
      .objKeyBase = FirstObject,
      .objects = objects(),
      .hero = heroPlan(),
      .scroll = {.start = {topRight.x, isTablet() ? 0 : topRight.y}},
      .arrow = {.cmdArrowKey = 80, .sidewaysArrowKey = 81, .departures = {boulderArrow()}},
      .effects = {{Effect::Ice, "effect/effect_ice.plist",
                   [](const Scenery& room) { return std::vector{room.centreOf(PondIce)}; },
                   Sound::Ice}},
      .tutorial = {.tutorialHandKey = 83, .lessons = lessons()},
      .grant = {RedGiver, Skill::Red},
      .speedButtonKey = 82,
      .speedButtonAlwaysSetsScrollStep = true,
      .inactiveObjectsLetTapsThrough = true,
  };
}

// Offer the giver Zibble's own colour.
Help giverHelp() {
  return {.key = FirstHelp,
          .films = {{"help/s4_help.png", 184, 175, 4, 4, 0.4}},
          .rounds = 2,
          .secondsAfterRound = 0.5,
          .inset = {42, 65}};
}

// Tap all the small marbles before the large one has shrunk away.
Help timingHelp() {
  return {.key = FirstHelp,
          .films = {{"help/s4_help_1.png", 268, 260, 5, 5, 0.3}},
          .rounds = 2,
          .secondsAfterRound = 0.5,
          .z = aboveVeilZ};
}

// The middle of the small drip.
Vec2 tipOfIcicle() { return Scenery::cornerOf(Drip) + design(dripCell).centre() * smallDripScale; }

}  // namespace

Stage4Layer::Stage4Layer() : StageLayer(plan()) {}

void Stage4Layer::createBgItemAction() {
  // The key of the loop is derived from that of the piece: the mushroom, 18, gets 36 + 7 = 43, the
  // last one before Dripping.
  const auto loopOf = [this](int key, const Sheet& sheet) {
    return createAnimation_WQ(FirstLoop + (key - Firefly), sheet);
  };
  const auto loop = [&](int key, const Sheet& sheet) {
    sprite(key).run(forever(loopOf(key, sheet)));
  };
  // The glint shows for its rounds and then hides for the pause. For the ice block that is 2
  // rounds of 2 pictures at 0.2 s, so 0.8 s of light and 2 s of rest.
  const auto glint = [&](int key, const Sheet& sheet, int times, double pause) {
    sprite(key).run(
        forever(sequence(appear(), repeat(times, loopOf(key, sheet)), disappear(), delay(pause))));
  };

  // Each round ends faded out, so the next has to begin with appear().
  sprite(Firefly).run(forever(sequence(
      appear(), loopOf(Firefly, {"bg/s4/s4_bg_item_1.png", 88, 172, 6, 6, 0.15}), fadeOut(0.1))));
  glint(BlockGlints, {"bg/s4/s4_bg_item_2.png", 162, 272, 2, 2, 0.2}, 2, 2.0);
  glint(IcicleGlints, {"bg/s4/s4_bg_item_3.png", 126, 258, 2, 2, 0.2}, 1, 1.5);
  glint(PondGlints, {"bg/s4/s4_bg_item_4.png", 180, 110, 5, 5, 0.15}, 1, 2.5);
  loop(Bat, {"bg/s4/s4_bg_item_5.png", 114, 170, 3, 3, 0.2});
  loop(HighCrystal, {"bg/s4/s4_bg_item_6.png", 156, 186, 3, 3, 0.2});
  loop(LowCrystal, {"bg/s4/s4_bg_item_7.png", 130, 160, 3, 3, 0.2});
  loop(Mushroom, {"bg/s4/s4_bg_item_8.png", 86, 116, 3, 3, 0.2});

  // The drip lies beyond the range of loopOf, which would give it 36 + 9 = 45, the key of BigDrip.
  const Action dripping = imageDictionary.createAnimation_WQ(
      Dripping, {"bg/s4/s4_bg_item_10.png", 88, 142, 3, 3, 0.16});
  sprite(Drip).setScale(smallDripScale);
  sprite(Drip).setPosition(tipOfIcicle());
  // moveBy is relative, so place() must take the drip back to the icicle after each fall, or it
  // would start lower every round.
  sprite(Drip).run(forever(sequence(appear(), dripping, moveBy(0.3, {0, -85}), disappear(),
                                    place(tipOfIcicle()), delay(2.5))));
}

// --- Missions and events ---

void Stage4Layer::set_Mission() {
  // Opening, Approaching and InTunnel cover scripted walks, and the call that finds one of them
  // gives play back. The call in Arrived comes from set_ObjState when the back stone is gone, and
  // starts the walk to the giver. Leaving has no case of its own and goes to Finished by the
  // default.
  switch (gl_iMission) {
    case Opening:
      gl_iMission = Arrived;
      resumePlay();
      return hand.set_Tutorial(Tutorial::TapGiver);
    case Arrived:
      gl_iMission = Approaching;
      return ani_EventAc(sequence(together(scaleTo(0.8, 0.75), walkDownFromLanding()),
                                  walkToGiver(), hero.clip(Clip::SurpriseSide)));
    // The giver's bubble belongs to the first approach; a return from the tunnel joins below it
    // and does not show it again.
    case Approaching: draw_help(giverHelp()); [[fallthrough]];
    case InTunnel: gl_iMission = Exploring; return resumePlay();
    default: gl_iMission = Finished; gl_Hero_Action = Reaction::Busy;
  }
}

bool Stage4Layer::followsHero() const {
  return StageLayer::followsHero() && gl_iMission != Opening;
}

// Zibble drops in through the roof.
void Stage4Layer::ani_OpeningAc() {
  gl_pParticle_Pos = design(landing);
  effects.create_effect(Effect::Dust);
  // The dust waits for the 0.4 s fall while the two clips play beside it, and the effect is
  // removed when both strands are over.
  ani_EventAc(sequence(together(sequence(moveTo(0.4, design(landing)), effects.draw(Effect::Dust)),
                                sequence(hero.clip(Clip::Drop), hero.clip(Clip::GetOut2))),
                       effects.remove(Effect::Dust)));
}

// Shared by the first approach and the way back from the tunnel. It leaves the scale alone:
// set_Mission adds its own growth to 0.75 beside it.
Action Stage4Layer::walkDownFromLanding() {
  return together(moveTo(0.8, design(1350, 240)), hero.clip(Clip::WalkFront));
}

// The scale ends at 1 whether he comes with 0.75 from the first approach or with 0.7 from the
// tunnel. The side walk has 0.64 s a round, 3 rounds in 1.92 s, as in playTunnel with 5 in 3.2 s;
// change rounds and time together.
Action Stage4Layer::walkToGiver() {
  return together(scaleTo(1.92, 1), moveTo(1.92, design(900, 100)), hero.clip(Clip::WalkSide, 3));
}

// The tunnel brings him out where he landed, and he walks back.
void Stage4Layer::playTunnel() {
  // Set before the walk starts, so that the next set_Mission returns to Exploring and not to
  // Finished.
  gl_iMission = InTunnel;
  const Action toTunnel =
      together(scaleTo(3.2, 0.7), moveTo(3.2, design(224, 230)), hero.clip(Clip::WalkSide, 5));
  const Action goIn =
      together(hero.clip(Clip::WalkAway, 4),
               sequence(moveTo(1.6, design(100, 384)),
                        together(scaleTo(1.6, 0.5), fadeOut(1.6), moveTo(1.6, design(120, 450)))));
  const Action comeOut = together(scaleTo(1.6, 0.7), fadeIn(1.6), hero.clip(Clip::WalkFront, 2),
                                  moveTo(1.6, design(landing)));
  // The third step happens while he is faded out: it carries him unseen across the room to a point
  // 112 units above the landing place, from where comeOut brings him down.
  ani_EventAc(sequence(toTunnel, goIn, moveTo(1.6, design(landing.x, 450)), comeOut,
                       hero.clip(Clip::SurpriseDown), delay(0.3), walkDownFromLanding(),
                       walkToGiver()));
}

void Stage4Layer::playExit() {
  // With Leaving set, the next set_Mission takes the default and finishes the stage.
  gl_iMission = Leaving;
  celebrate(sequence(together(moveTo(1.6, design(810, 248)), hero.clip(Clip::WalkAway, 2)),
                     together(scaleTo(1.0, 0.6), fadeOut(1.0), hero.clip(Clip::WalkAway, 2),
                              moveTo(1.6, design(800, 260)))));
}

// --- The puzzle ---

void Stage4Layer::ani_MoveObj_Touch(int number) {
  if (number == Tunnel) return playTunnel();
  pickUp(number);
}

void Stage4Layer::ani_MoveObj(int number) {
  // The two stones share the plain motion at the end, a rise and a fade; the boulder and the
  // stalactite have their own. Each of these motions contains settle(), which must come after the
  // part the player should see.
  objPlaying.at(number) = true;
  if (number == Boulder) return pushBoulder();
  if (number == Stalactite) return dropStalactite();
  object(number).run(
      sequence(wiggle(), easeBackOut(moveBy(0.5, design(0, 80))), fadeOut(0.3), settle(number)));
}

void Stage4Layer::pushBoulder() {
  const Size size = object(Boulder).contentSize();
  play_EffectSnd(Sound::Push);
  // The dust rises from the middle of the boulder's lower edge.
  gl_pParticle_Pos = Scenery::cornerOf(keyOf(Boulder)) + size.at({0.5, 0});
  effects.create_effect(Effect::Dust);
  // The boulder's corner is at x = 0, so a push by its own width takes it just past the room's
  // left edge.
  object(Boulder).run(sequence(wiggle(), effects.draw(Effect::Dust), moveBy(0.8, {-size.width, 0}),
                               settle(Boulder), effects.remove(Effect::Dust)));
}

void Stage4Layer::dropStalactite() {
  // The fall takes 0.8 s, and the pond ice below waits just as long before it breaks. The further
  // 0.4 s keep settle() behind the three shards of 0.1 s each, because set_ObjState then removes
  // the ice sprite and erases their animations.
  object(Stalactite)
      .run(sequence(easeOut(0.1, moveBy(0.8, design(0, -200))), disappear(), delay(0.4),
                    settle(Stalactite)));

  const auto shards = [this](int i) {
    const std::string path = picture("bg_item_12", i + 1);
    return imageDictionary.createAnimation_WQ(FirstShards + i, {path.c_str(), 382, 344, 1, 1, 0.1});
  };
  effects.create_effect(Effect::Ice);
  sprite(PondIce).run(sequence(delay(0.8), appear(), shards(0), effects.draw(Effect::Ice),
                               shards(1), shards(2), disappear(), effects.remove(Effect::Ice)));
}

void Stage4Layer::useItem(int number, int item) {
  // A right pair reaches giveItem at the end; any other is a miss and returns before it.
  if (number == Pool && item == Clam) {
    play_EffectSnd(Sound::Bubble);
    // The pearl has been hidden and inactive until now, so it needs both a new state and
    // visibility.
    stateOf(Pearl) = ObjState::Takeable;
    object(Pearl).setVisible(true);
    object(Pearl).run(sequence(delay(0.3), effects.remove(Effect::Sparkle)));
  } else if (number == Door && item == Pearl) {
    object(Door).run(sequence(fadeOut(1.0), effects.remove(Effect::Sparkle)));
  } else {
    gl_Hero_Action = Reaction::Miss;
    return;
  }
  giveItem(number, item);
}

// The clam given to the pool leaves the door as it was, so the exit starts with the pearl.
void Stage4Layer::afterItem() {
  if (check_SceneCompletion()) playExit();
}

// Red works on the ice block and the icicle in either order. The giver takes Zibble's own colour,
// which opens the timing game and not an immediate reward.
void Stage4Layer::useSkill(int number, Skill skill) {
  if (number == RedGiver && skill == Skill::Zibble) return explainTimingGame();
  if (number == IceBlock && skill == Skill::Red) return meltIceBlock();
  if (number == Icicle && skill == Skill::Red) return meltIcicle();
  gl_Hero_Action = Reaction::Miss;
  // Until red is won the hand is still needed on the giver.
  if (number == IceBlock && holdsSkill(Skill::Red)) hand.set_Tutorial(Tutorial::Start);
}

void Stage4Layer::meltIceBlock() {
  hand.retire();
  gl_Hero_Action = Reaction::Wow;
  // Done is set before the fade, so pointAtIceBlock sees at once that the lesson is no longer
  // needed. The sprite itself goes later, in set_ObjState.
  stateOf(IceBlock) = ObjState::Done;
  stateOf(Boulder) = ObjState::WantsSwipe;
  object(IceBlock).run(sequence(fadeOut(0.5), settle(IceBlock), effects.remove(Effect::Red)));
}

// It falls as one big drop, which fills the pool.
void Stage4Layer::meltIcicle() {
  gl_Hero_Action = Reaction::Wow;
  stateOf(Icicle) = ObjState::Done;
  object(Icicle).run(fadeOut(0.75));

  // The swelling lasts 5 x 0.15 = 0.75 s, the same as the icicle's fade above.
  const Action swelling = imageDictionary.createAnimation_WQ(
      BigDrip, {"bg/s4/s4_bg_item_10.png", 88, 188, 5, 5, 0.15, {0, -20}});
  Sprite& drip = sprite(Drip);
  // This ends the endless small drip, which would otherwise go on moving and hiding the same
  // sprite.
  drip.stopAllActions();
  drip.setPosition(tipOfIcicle());  // a small drip may have been on its way down
  drip.setScale(1);
  drip.run(sequence(appear(), swelling, sound(Sound::WaterDrop), moveBy(0.3, design(0, -170)),
                    disappear()));

  const Action filling =
      imageDictionary.createAnimation_WQ(PoolFilling, {"bg/s4/s4_obj_9.png", 188, 120, 5, 5, 0.15});
  // The pool waits for 0.75 s of swelling and 0.3 s of falling, 1.05 s in all, so it begins to
  // fill as the drop arrives. settle(Icicle) stands after the filling because it is what lets the
  // pool take the clam; before that the water would not be there yet.
  object(Pool).run(
      sequence(delay(1.05), appear(), filling, settle(Icicle), effects.remove(Effect::Red)));
}

void Stage4Layer::set_ObjState(int number) {
  // What follows once an object has been dealt with. Objects with no case of their own, such as
  // the clam and the pearl, are collected, and their number serves as the item's number too.
  switch (number) {
    case RedGiver: return pointAtIceBlock();
    case FrontStone: stateOf(BackStone) = ObjState::WantsSwipe; return clearAway(FrontStone);
    case BackStone:
      // The giver becomes usable before set_Mission sends Zibble to him. The mission is still
      // Arrived here, which is what makes that call start the walk.
      stateOf(RedGiver) = ObjState::WantsItem;
      clearAway(BackStone);
      return set_Mission();
    // The glints are a separate sprite over the block and would stay behind without it.
    case IceBlock: imageDictionary.removeSprite(BlockGlints); return removeObject(IceBlock);
    case Boulder: stateOf(Tunnel) = ObjState::AlwaysTappable; return clearAway(Boulder);
    case Stalactite:
      stateOf(Clam) = ObjState::Takeable;
      // The ice and its glints go together, and the clam beneath can be taken from now on.
      for (const int key : {PondIce, PondGlints}) imageDictionary.removeSprite(key);
      for (int i = 0; i < shardPictures; ++i) imageDictionary.erase(FirstShards + i);
      return clearAway(Stalactite);
    case Icicle: stateOf(Pool) = ObjState::WantsItem; return;
    default: return collect(number, number);
  }
}

void Stage4Layer::clearAway(int number) {
  gl_Hero_Action = Reaction::Surprise;
  stateOf(number) = ObjState::Done;
  removeObject(number);
}

// --- Winning red, and learning what it is for ---

void Stage4Layer::draw_help(const Help& help, const std::function<void()>& whenOver) {
  // The bubble's position is that of the giver raised by the bubble's own height, so it suits
  // pictures of different sizes.
  Sprite& shown = bubble.draw_help(help, whenOver);
  shown.setPosition(object(RedGiver).position() + shown.contentSize().at({0, 1}));
}

// This is the first timing game, so a bubble shows how it goes. Touches do nothing meanwhile.
void Stage4Layer::explainTimingGame() {
  // Leaving FreePlay holds back the scroll in pointAtIceBlock as well. The bubble has its z above
  // the veil, so it stays bright while the room is dimmed, and the game starts from the callback
  // when the bubble is over.
  gl_iBgScroll_Mode = Mode::FingerCount;
  scenery.setDimmed(true);
  draw_help(timingHelp(), [this] { grant.skillTiming(); });
}

// A quick player may have used red while the giver faded, which ended the tutorial, or may have an
// arrow or a ring open elsewhere.
void Stage4Layer::pointAtIceBlock() {
  // The two checks are independent: with the block already melted the view still moves there if
  // play is free, and with a ring open the hand is still set.
  if (!isDone(IceBlock)) hand.set_Tutorial(Tutorial::Start);
  if (gl_iBgScroll_Mode == Mode::FreePlay) RoomScroll::scrollTo(design(viewOfIceBlock));
}

}  // namespace zibble
