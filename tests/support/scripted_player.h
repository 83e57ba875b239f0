// Plays the game as a person does. It reads the game's state and where things are on screen, but
// acts through touches alone, and it takes every decision from what it sees at that moment, so it
// can carry on from wherever anyone else has left the game.
#pragma once

#include <functional>
#include <optional>

#include "support/memory_game_player.h"
#include "support/player.h"
#include "support/sight.h"
#include "support/walkthrough/walkthrough.h"

namespace support {

class ScriptedPlayer {
 public:
  // In seconds of game time. Whatever takes longer has failed, and its verb returns false.
  static constexpr double patienceForMove = 90;
  static constexpr double patienceForStage = 900;

  explicit ScriptedPlayer(HeadlessHost& host) : host_(host), hands_(host), memory_(host) {}

  // --- Playing on, by the stage's walkthrough ---

  // Returns in the first frame in which the condition holds, with no finger down. The condition is
  // not looked at in the middle of a tap or a stroke.
  bool playUntil(const std::function<bool()>& condition, double mostSeconds = patienceForStage);
  // Until the game leaves the stage for the next, or for the staff roll.
  bool finishStage();
  // Likewise for one step of the shaft.
  bool finishStep();

  // --- Moves ---
  // Each gets back to free play first, waits for its object to answer, and drags the room until
  // the object is in the window. It returns as soon as the game has taken the move.

  bool perform(const Move& move);
  // On an object that wants a swipe or an item, this leaves the arrow open or the ring asked for.
  bool tap(int object) { return perform(Move::tap(object)); }
  bool swipe(int object) { return perform(Move::swipe(object)); }
  bool useItem(int object, int item) { return perform(Move::useItem(object, item)); }
  bool useSkill(int object, zibble::Skill skill) { return perform(Move::useSkill(object, skill)); }
  bool tapHero() { return perform(Move::tapHero()); }
  bool dragTo(Vec2 offset) { return perform(Move::dragTo(offset)); }

  // --- Parts of moves, for tests in which the moment matters ---

  // Sits out events, holds earthquakes, closes what is open and so on.
  bool reachFreePlay();
  bool bringIntoView(int object);
  // A point of the window at which a tap would select the object now.
  static std::optional<Vec2> pointOn(int object);
  // A point at which a tap hits nothing.
  static Vec2 emptySpot();
  // Strokes along the open arrow. True if that has closed it.
  bool obeyArrow();
  // From a ring that has been asked for to the tap on the slot; the ring closes 0.6 s later.
  bool chooseItem(int item);
  bool chooseSkill(zibble::Skill skill);

  // --- Earthquakes and the timing game ---
  // Each waits, touching nothing, for its occasion, and is true if it ends as its name says.

  bool holdEarthquake();
  bool failEarthquake();  // leaves the hero lying
  bool standHeroUp();
  bool winTimingGame();
  bool loseTimingGame();

  // --- Single turns, for a caller with a loop of its own. Each takes at least a frame. ---

  // Makes the walkthrough's move, or deals with whatever is in the way of it.
  void takeTurn();
  // Only the latter.
  void cope();
  // From any screen towards the start of a stage: home through the pause menu, then the main menu.
  void headFor(int stage);

 private:
  // Takes turns until one returns true.
  bool keepTrying(const std::function<bool()>& turn, double mostSeconds = patienceForMove);
  // Both are false if playUntil()'s condition has come true, the pause menu is in the way, or the
  // stage on which they began is no longer showing.
  bool waitUntil(const std::function<bool()>& condition, double mostSeconds);
  bool wait(double seconds);
  bool isInterrupted() const { return stop_ && (*stop_)(); }

  bool attempt(const Move& move);
  bool attemptTap(const Move& move);
  std::optional<Vec2> approach(const Move& move);
  bool dragTowards(Vec2 offset);
  bool choose(const char* listButton, int slot, int slots);
  void tapIfShowing(const char* picture);
  void pokeHero();
  void playMemoryGame();

  HeadlessHost& host_;
  Player hands_;
  MemoryGamePlayer memory_;
  const std::function<bool()>* stop_ = nullptr;
};

}  // namespace support
