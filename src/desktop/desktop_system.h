// The desktop's clock, language, browser and log.
#pragma once

#include <string>

#include "engine/platform.h"

namespace desktop {

// Empty if the variable is not set.
std::string environment(const char* variable);

class DesktopSystem : public engine::System {
 public:
  std::int64_t secondsSinceEpoch() override;
  std::string language() override;
  void openLink(const std::string& address) override;
  void log(std::string_view line) override;
};

}  // namespace desktop
