// What the front end asks of the world outside the game: the player's language, and a browser.
#pragma once

#include <string>

#include "shell/toolkit.h"

namespace zibble {

enum class Language { Korean = 0, International = 1 };

class TarvolkLib {
 public:
  Language getLanguage() const {
    return system_.language() == "ko" ? Language::Korean : Language::International;
  }

  void MoveURL(const std::string& address) const { system_.openLink(address); }

 private:
  System& system_ = director().platform().system;
};

}  // namespace zibble
