// Takes a picture of each screen and mission of a run, and of whatever opens in a mission.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "support/headless_host.h"

namespace support {

class Album {
 public:
  explicit Album(std::filesystem::path folder);

  // Must be called after every frame.
  void look(HeadlessHost& host);
  void take(HeadlessHost& host, const std::string& name);

 private:
  std::filesystem::path folder_;
  std::string subject_;
  long framesOnSubject_ = 0;
  std::set<std::string> taken_;
};

}  // namespace support
