/*
 * Answers the engine's questions about time and language from the C library and the environment,
 * and sends links to SDL and log lines to the error stream.
 */
#include "desktop/desktop_system.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <iostream>

namespace desktop {

std::string environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

std::int64_t DesktopSystem::secondsSinceEpoch() { return std::time(nullptr); }

std::string DesktopSystem::language() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = environment(variable);
    // "pt_BR.UTF-8" gives "pt"; without a separator the whole value is kept.
    std::string code = locale.substr(0, locale.find_first_of("_.@"));
    // These two name no language, so they end the search with English, even if a later variable
    // names one.
    if (code == "C" || code == "POSIX") break;
    if (!code.empty()) return code;
  }
  return "en";
}

// SDL hands the address to xdg-open as one argument; no shell sees it.
void DesktopSystem::openLink(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) log("Could not open " + address + ": " + SDL_GetError());
}

void DesktopSystem::log(std::string_view line) { std::cerr << "zibble: " << line << '\n'; }

}  // namespace desktop
