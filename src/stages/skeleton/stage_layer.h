// What all stages share: the order in which a stage is built, the steps of each frame, and the
// routing of touches. A stage brings a StagePlan, its puzzle (what taps, swipes, items and skills
// do to its objects) and its chain of missions with their events.
//
// Objects are named by their number in the plan, everything else by its key in the dictionary.
#pragma once

#include <optional>
#include <vector>

#include "stages/skeleton/command_arrow.h"
#include "stages/skeleton/drag_fingers.h"
#include "stages/skeleton/earthquake_response.h"
#include "stages/skeleton/effects.h"
#include "stages/skeleton/help_bubble.h"
#include "stages/skeleton/hero.h"
#include "stages/skeleton/inventory.h"
#include "stages/skeleton/moves.h"
#include "stages/skeleton/room_scroll.h"
#include "stages/skeleton/scenery.h"
#include "stages/skeleton/skill_grant.h"
#include "stages/skeleton/stage_plan.h"
#include "stages/skeleton/tutorial_hand.h"

namespace zibble {

class StageLayer : public Layer {
 public:
  // What there is to see. Points and boxes are in the room.
  Sprite& object(int number) const { return scenery.object(number); }
  int objectCount() const { return static_cast<int>(plan_.objects.size()); }
  bool isPlaying(int number) const { return objPlaying.at(number); }
  Rect heroBox() const { return hero.box(); }
  // The object that a tap would select, were the hero not in the way, or noObject.
  int objectAt(Vec2 point) const;

 protected:
  explicit StageLayer(StagePlan plan);

  // --- The stage's content ---

  // Starts the scenery's loops, and adds whatever the plan's tables can't say.
  virtual void createBgItemAction() = 0;
  // Runs when the stage has been built.
  virtual void ani_OpeningAc() {}
  // Goes on to the next mission. Every event ends with it.
  virtual void set_Mission() = 0;

  // A tap on an object that answers taps; gl_pParticle_Pos is at the object.
  virtual void ani_MoveObj_Touch(int /*number*/) {}
  // A swipe that obeyed the arrow.
  virtual void ani_MoveObj(int /*number*/) {}
  // A choice from the ring. These ask for a reaction, and Miss makes it a failure.
  virtual void useItem(int /*number*/, int /*item*/) { gl_Hero_Action = Reaction::Miss; }
  virtual void useSkill(int /*number*/, Skill /*skill*/) { gl_Hero_Action = Reaction::Miss; }
  // The last step of either, for a stage that may be complete now.
  virtual void afterItem() {}
  virtual void afterSkill() {}
  // An object's own animation has ended.
  virtual void set_ObjState(int number) = 0;

  // --- Where a stage may depart from the others ---

  // An action of an event that the speed button drives along with the hero's.
  struct SideAction {
    int key;
    int tag;
  };
  // Those of the current mission. The first that is missing ends the button's work.
  virtual std::vector<SideAction> sideActions() const { return {}; }

  virtual void vMainProc();
  // Asks the host for what follows, in every frame of the last mission.
  virtual void reportFinished() { gl_iMove_Scene = SceneRequest::Finished; }
  virtual bool followsHero() const { return gl_iBgScroll_Mode == Mode::Event; }
  virtual bool scrollsTwiceAsFast() const { return gl_isEarthquake; }
  virtual void onScrollArrived() {}
  // A tap in free play, at a point of the room.
  virtual void onTap(Vec2 point);
  virtual void openArrow();
  // Closes the arrow; a swipe that obeyed it moves the object first.
  virtual void closeArrow(bool obeyed);
  virtual void inven_Open();
  virtual void inven_Close();
  virtual void check_SelectSkill(Skill skill);
  virtual void onSkillWon();
  virtual void onGiverGone();
  virtual void bgShake(int number);
  virtual std::optional<Action> specialIdle() { return std::nullopt; }
  virtual void onHeroStoodUp() {}

  // --- Verbs for the stage's own code ---

  Sprite& sprite(int key) const { return imageDictionary.sprite(key); }
  // A sheet's animation, built once and kept under the key.
  Action createAnimation_WQ(int key, const Sheet& sheet) {
    return imageDictionary.createAnimation_WQ(key, sheet);
  }
  int keyOf(int number) const { return scenery.keyOf(number); }
  // An object's centre by the position table.
  Vec2 centreOf(int number) const { return scenery.centreOf(keyOf(number)); }
  static ObjState& stateOf(int number) { return gl_iObj_State.at(number); }
  static bool isDone(int number) { return stateOf(number) == ObjState::Done; }
  void removeObject(int number) { imageDictionary.removeSprite(keyOf(number)); }

  void tapObjectAt(Vec2 point);
  // Ends an object's animation: it stops, and answers taps again.
  void init_ObjAcPlaying(int number);
  // That as a step of a sequence; and the same followed by set_ObjState().
  Action release(int number);
  Action settle(int number);
  // The object vanishes in sparkles, and then settles.
  void pickUp(int number);
  // The hero eats the object, and holds it as an item.
  void collect(int number, int item);
  // The object takes the item, which leaves the bag, and is done with. The hero is pleased.
  void giveItem(int number, int item);
  // Shakes the room if the object's row says so.
  void shakeFor(int number);
  Shake shakeOf(int number) const { return plan_.objects.at(number).shake; }

  // Takes control from the player, whatever he or an earthquake is in the middle of.
  void enterEventMode();
  // Does so, stops the hero, turns him back to the left and shows the speed button.
  void beginEvent();
  // Begins an event and has the hero play it, under the speed button. It ends with set_Mission().
  void ani_EventAc(const Action& storyboard);
  // The puzzle is solved: a fanfare, and an event that opens with the hero's big wow.
  void celebrate(const Action& afterwards);
  void playSide(SideAction side, const Action& action);
  // Back to free play after an event: at normal speed, without the button, the hero idling.
  void resumePlay();
  void showSpeedButton(bool shown) { sprite(plan_.speedButtonKey).setVisible(shown); }
  void set_AniSpeed(bool fast);
  // Scrolls to the hero, or just far enough to have the selected object in view.
  void moveBg_heroBy(bool toHero);

 private:
  const StagePlan plan_;

 protected:
  ImageDictionary imageDictionary;
  Scenery scenery{*this, plan_, imageDictionary};
  RoomScroll scroll{*this, plan_.scroll, scenery};
  Hero hero{*this, plan_.hero, imageDictionary, [this] { return specialIdle(); }};
  Effects effects{*this, plan_.effects, scenery};
  TutorialHand hand{plan_.tutorial, imageDictionary, scenery};
  HelpBubble bubble{imageDictionary, scenery};
  SkillGrant grant{plan_.grant, scenery};
  // While an object plays its own animation it ignores taps.
  PerObject<bool> objPlaying{};

 private:
  void onEnter() override;
  void onExit() override;
  void set_GameData();
  void createUI();

  void stepCalm();
  void stepEarthquake();
  void check_SelectObj(int item);
  double eventSpeed() const { return plan_.speedCarriesOverToNextEvent ? aniSpeed : 1; }

  void onTouchesBegan(TouchSet touches) override;
  void onTouchesMoved(TouchSet touches) override;
  void onTouchesEnded(TouchSet touches) override;
  void liftOverArrow(Vec2 point);

  DragFingers dragFingers_;
  CommandArrow arrow_{plan_.arrow, imageDictionary, scenery};
  EarthquakeResponse earthquake_{hero, [this] { onHeroStoodUp(); }};
  Procedure mainProc_{*this, [this] { vMainProc(); }};
  double aniSpeed = 1;
};

}  // namespace zibble
