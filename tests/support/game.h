// One run of the whole game on a headless host, with a player at it.
#pragma once

#include <optional>
#include <string>

#include "shell/application.h"
#include "support/headless_host.h"
#include "support/player.h"

namespace support {

inline constexpr const char* saveFile = "save.sav";

// The bytes of a save file.
inline std::string saveOf(int bestStage, bool soundOn = true) {
  return {static_cast<char>(bestStage), 0, 0, 0, static_cast<char>(soundOn), 0, 0, 0};
}

struct Start {
  desktop::Device device = desktop::tablet;
  std::optional<std::string> save;  // none for a first start
  std::int64_t clock = 1;           // seeds the game's luck
  std::string language = "en";
};

struct Game {
  // Launches the game and runs its first frame.
  explicit Game(const Start& start = {}) : host(start.device) {
    if (start.save) host.storage.files[saveFile] = *start.save;
    host.system.clock = start.clock;
    host.system.languageCode = start.language;
    application.launch();
    host.step();
  }

  HeadlessHost host;
  zibble::Application application;
  Player player{host};
};

}  // namespace support
