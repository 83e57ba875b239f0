#include "support/memory_game_player.h"

#include <algorithm>

#include "shell/sounds.h"
#include "support/player.h"

namespace support {
namespace {

constexpr const char* gauge = "bg/s6_m/s6_gage_1.png";
// Shakes overlap, so it is their beginnings that tell their order.
constexpr const char* startOfShake = "bg/s6_m/Ani_Vin_S6_8_1.png";

bool isTicking(const RecordingAudio& audio) {
  const auto& played = audio.played;
  const auto latest =
      std::find(played.rbegin(), played.rend(), zibble::pathOf(zibble::Sound::Timing));
  const auto id = static_cast<engine::SoundId>(played.rend() - latest);
  return latest != played.rend() && std::ranges::count(audio.stopped, id) == 0;
}

}  // namespace

void MemoryGamePlayer::watch() {
  if (!spriteShowing(gauge)) lastShaken_.reset();

  std::vector<Vec2> starting;
  for (const engine::Sprite* flower : spritesShowing(startOfShake)) {
    // Its place on the wall tells it from the others, whatever frame it shows.
    starting.push_back(flower->position());
    if (std::ranges::count(startingToShake_, flower->position()) == 0) {
      lastShaken_ = centreOnScreen(*flower);
    }
  }
  startingToShake_ = std::move(starting);
}

bool MemoryGamePlayer::wantsTap() const { return lastShaken_ && isTicking(host_.audio); }

}  // namespace support
