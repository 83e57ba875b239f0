// One run of the game from its launch: the whole story, or one stage from a save file.
//
// A stage that is finished before its noise is spent is started again through the menu, so every
// step gets all of its noise, and the noise may end anywhere. The lifts of the noise's fingers are
// held to the rule for taps, which the LiftWitness knows. In every stage it judges that a tap
// ripples wherever the stage ripples for one, and, outside the shaft of stage 6, which ripples
// after every touch, that a set of lifts with no tap in it ripples nowhere. In free play it also
// judges what the stage holds: a set with no tap must change nothing, and a tap on Zibble in a
// mission in which he answers taps, while he idles, or on an object that has to answer it, must
// change it. It leaves alone a tap on what need not answer, which only its ripple judges, what the
// stage holds outside free play, every lift in the shaft outside free play, the memory game, which
// takes each touch by itself, and a set of lifts whose deciding finger it cannot tell.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "support/game.h"
#include "support/lift_witness.h"
#include "support/noise.h"
#include "support/scripted_player.h"

namespace support {

struct Script {
  desktop::Device device = desktop::tablet;
  std::optional<int> stage;  // none for the whole story
  std::int64_t seed = 1;
  double noiseSeconds = 0;  // in each step of each stage
};

// Throws unless the list of unusable assets is empty.
void requireNoneMissing(const std::set<std::string>& unusable);

class Playthrough {
 public:
  explicit Playthrough(const Script& script);

  // Throws if the run fails.
  void play();
  HeadlessHost& host() { return game_.host; }
  long frames() const { return game_.host.frames(); }

 private:
  void finish(int stage);
  void takeTurn();
  void headFor(int stage);
  void checkTime() const;
  void checkOutcome(int lastPlayed) const;

  const Script script_;
  Game game_;
  ScriptedPlayer player_{game_.host};
  Noise noise_;
  LiftWitness witness_{Noise::firstFinger, Noise::fingers};
  long startedAt_ = 0;  // the frame in which the present stretch of the run began
};

}  // namespace support
