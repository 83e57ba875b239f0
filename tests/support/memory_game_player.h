// Plays the memory game as a person does: it watches which flower shook last, and knows from the
// ticking that an answer is awaited. It touches nothing itself, and whatever anyone else touches
// meanwhile, it is right again at the next question.
#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "support/headless_host.h"

namespace support {

class MemoryGamePlayer {
 public:
  explicit MemoryGamePlayer(const HeadlessHost& host) : host_(host) {}

  // Must be called after every frame: the quickest shake is over in a few.
  void watch();

  // True for as long as the game waits for an answer.
  bool wantsTap() const;
  // Where the flower that shook last is in the window. Only once one has shaken.
  engine::Vec2 answer() const { return lastShaken_.value(); }

 private:
  const HeadlessHost& host_;
  std::vector<engine::Vec2> startingToShake_;
  std::optional<engine::Vec2> lastShaken_;
};

}  // namespace support
