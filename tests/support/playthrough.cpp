/*
 * Runs a script from launch to a checked save file, throwing at the first failure. play() goes
 * through the stages and finish() loops over turns, while hooks around each frame let the noise
 * act before it and the witness look after it. Before each turn the noise says whether the
 * scripted player may play, may only cope, or must keep its hands off.
 */
#include "support/playthrough.h"

#include <algorithm>
#include <stdexcept>

namespace support {
using namespace zibble;
namespace {

// For a touch of the noise to have had its effect.
constexpr double secondsToTakeEffect = 2;

Start startOf(const Script& script) {
  return {.device = script.device,
          .save = script.stage ? std::optional(saveOf(*script.stage)) : std::nullopt,
          .clock = script.seed};
}

}  // namespace

void requireNoneMissing(const std::set<std::string>& unusable) {
  if (!unusable.empty()) throw std::runtime_error(*unusable.begin() + " is missing or damaged");
}

Playthrough::Playthrough(const Script& script)
    : script_(script), game_(startOf(script)), noise_(game_, script.seed) {
  // The hooks hold this object's address, so it must stay where it was built. The clock starts at
  // the seed and gains one after every framesIn(1) frames.
  host().beforeFrame.emplace_back([this] {
    host().system.clock = script_.seed + host().frames() / framesIn(1);
    noise_.act();
  });
  host().afterFrame.emplace_back([this] { witness_.look(); });
}

void Playthrough::play() {
  const int last = script_.stage.value_or(lastStage);
  for (int stage = script_.stage.value_or(firstStage); stage <= last; ++stage) {
    noise_.haunt(stage, script_.noiseSeconds);
    // A stage is finished at least once, and again until its noise is spent.
    do {
      finish(stage);
    } while (!noise_.isSpent());
  }
  // This loop still counts from the startedAt_ of the last finish().
  while (last == lastStage && screenShowing() == Screen::Ending) {
    checkTime();
    host().step();
  }
  checkOutcome(last);
}

void Playthrough::finish(int stage) {
  startedAt_ = host().frames();
  headFor(stage);
  while (gl_iGame_Stage == stage && screenShowing() != Screen::Ending) {
    checkTime();
    const Screen screen = screenShowing();
    if (screen != Screen::Title && screen != Screen::Menu) {
      // On the title or menu the run has been thrown out of its stage. That is excused only within
      // two seconds of the noise's last activity.
      takeTurn();
    } else if (host().frames() - noise_.lastActive() < framesIn(secondsToTakeEffect)) {
      headFor(stage);
    } else {
      throw std::runtime_error("the stage was left unfinished");
    }
  }
}

void Playthrough::takeTurn() {
  switch (noise_.leave()) {
    case Noise::Leave::Play: return player_.takeTurn();
    case Noise::Leave::OnlyCope: return player_.cope();
    case Noise::Leave::HandsOff: return host().step();
  }
}

void Playthrough::headFor(int stage) {
  while (gl_iGame_Stage != stage || !isStageShowing()) {
    checkTime();
    if (noise_.leave() == Noise::Leave::HandsOff) {
      host().step();
    } else {
      player_.headFor(stage);
    }
  }
}

void Playthrough::checkTime() const {
  // Patience counts from the later of the start of the stretch and the last noise, so noise never
  // uses it up.
  const long undisturbed = game_.host.frames() - std::max(startedAt_, noise_.lastActive());
  if (undisturbed > framesIn(ScriptedPlayer::patienceForStage)) {
    throw std::runtime_error("not finished in time");
  }
}

void Playthrough::checkOutcome(int lastPlayed) const {
  const HeadlessHost& host = game_.host;
  if (lastPlayed == lastStage && screenShowing() != Screen::Title) {
    throw std::runtime_error("the staff roll did not lead to the title");
  }
  requireNoneMissing(host.assets.unusable());
  const bool soundOn = script_.noiseSeconds == 0 || gl_isSoundOff;
  const auto save = host.storage.files.find(saveFile);
  // The save must name the next stage: after stage 2 it is 3, and after the last stage it stays at
  // the last.
  if (save == host.storage.files.end() ||
      save->second != saveOf(std::min(lastPlayed + 1, lastStage), soundOn)) {
    throw std::runtime_error("the save file is wrong");
  }
}

}  // namespace support
