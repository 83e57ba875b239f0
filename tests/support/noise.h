// An impatient player, who shares the screen with the scripted one. In bursts he taps, drags,
// flings, swipes and holds with up to three fingers: mostly on things that are there, at any pace
// down to several touches a frame. He pauses, switches the sound, goes home and sends the game to
// the background. Between bursts he sometimes lies in wait for an earthquake. All of it follows
// from his seed.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <tuple>

#include "support/game.h"
#include "support/sight.h"

namespace support {

class Noise {
 public:
  // What he lets the scripted player do, once the move under way is over.
  enum class Leave { Play, OnlyCope, HandsOff };

  // His fingers' numbers: the scripted player has the two before.
  static constexpr int firstFinger = 2;
  static constexpr int fingers = 3;

  Noise(Game& game, std::uint64_t seed) : game_(game), hands_(game.host), luck_(seed) {}

  // From now on he makes that much noise in each step of this stage, and none elsewhere.
  void haunt(int stage, double secondsAStep);
  // Must be called before every frame.
  void act();

  Leave leave() const;
  bool isSpent() const;
  // The latest frame in which he touched anything or kept the other from playing.
  long lastActive() const { return lastActive_; }

 private:
  enum class Phase { Quiet, Lurking, Burst };
  // Whatever changes when something happens in a stage.
  using Happenings = std::tuple<int, zibble::Mode, zibble::Reaction, int, bool,
                                zibble::PerObject<zibble::ObjState>>;

  long* budgetHere();
  void arrive();
  void pace(long& budget);
  void beQuiet(double seconds);
  void beginBurst();
  void endBurst();

  void beginGesture();
  void tap(int finger, Vec2 point, int after = 0);
  void stroke(int finger, Vec2 from, Vec2 to);
  void strokeAtArrow(int finger);
  void hold();
  void visitBackground();
  void plan(int finger, int after, std::function<void()> report);
  std::optional<int> freeFinger() const;

  Vec2 target();
  Vec2 targetInPauseMenu();
  Vec2 targetInRing();
  Vec2 targetInRoom();
  Vec2 anySprite();
  Vec2 anywhere();
  Vec2 on(const char* picture);
  Vec2 within(engine::Rect box);

  // The standard distributions differ from one library to the next.
  double between(double least, double most);
  int below(int bound) { return static_cast<int>(luck_() % bound); }
  bool chance(double probability) { return between(0, 1) < probability; }
  long now() const { return game_.host.frames(); }

  Game& game_;
  Player hands_;
  std::mt19937_64 luck_;

  int stage_ = 0;
  std::map<zibble::ShaftStep, long> budget_;  // frames of bursts still to come
  bool present_ = false;

  Phase phase_ = Phase::Quiet;
  long phaseEnds_ = 0;
  long listensFrom_ = 0;  // before this frame nothing provokes him
  double calmness_ = 1;   // stretches the gaps of one visit
  double gesturesAFrame_ = 0;
  int secondsBeforeQuake_ = 0;
  bool pushesPlayerAside_ = false;
  bool sitsOutQuake_ = false;
  Happenings seen_;

  std::multimap<long, std::function<void()>> planned_;  // by frame
  std::array<long, fingers> busyUntil_{};               // by finger
  long lastActive_ = 0;
};

}  // namespace support
