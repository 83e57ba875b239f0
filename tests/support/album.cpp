/*
 * Names what is in view after each frame and counts the frames in a row that keep the name. When
 * the count reaches set marks, the host saves a screenshot. A change of name restarts the count,
 * and a name already taken is skipped.
 */
#include "support/album.h"

#include <array>
#include <iomanip>
#include <sstream>
#include <utility>

#include "support/player.h"
#include "support/sight.h"

namespace support {
using namespace zibble;
namespace {

// A subject is taken once it has settled, and again for as long as it lasts.
constexpr double secondsToSettle = 0.5;
constexpr std::array secondsToLaterShots{2, 6, 12};

// The first match wins, so a paused game is named as such whatever else is open.
const char* whatIsOpen() {
  if (gl_isSubMenu) return "-paused";
  if (spriteShowing("help/help_bg.png")) return "-bubble";
  if (gl_isEarthquake) return "-earthquake";
  switch (gl_iBgScroll_Mode) {
    case Mode::Command: return "-arrow";
    case Mode::Inventory:
      if (!gl_isInvenOpen) return "";
      return spriteShowing(button::items) ? "-ring" : "-ring-list";
    case Mode::Event: return "-event";
    case Mode::HeroDown: return "-hero-down";
    case Mode::SkillGame: return "-timing-game";
    default: return "";
  }
}

std::string subject() {
  if (!stageShowing()) return nameOfScreen();
  return nameOfScreen() + "-mission" + std::to_string(gl_iMission) + whatIsOpen();
}

}  // namespace

Album::Album(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

void Album::look(HeadlessHost& host) {
  // The exchange hands back the old name, and the comparison then reads the new one from the
  // member.
  if (std::exchange(subject_, subject()) != subject_) framesOnSubject_ = 0;
  if (++framesOnSubject_ == framesIn(secondsToSettle)) take(host, subject_);
  for (const int seconds : secondsToLaterShots) {
    if (framesOnSubject_ != framesIn(seconds)) continue;
    take(host, subject_ + "-" + std::to_string(seconds) + "s");
  }
}

void Album::take(HeadlessHost& host, const std::string& name) {
  // The number is read after the insertion, so files count from 001 in the order taken.
  if (!taken_.insert(name).second) return;
  std::ostringstream file;
  file << std::setfill('0') << std::setw(3) << taken_.size() << '-' << name << ".png";
  host.screenshot(folder_ / file.str());
}

}  // namespace support
