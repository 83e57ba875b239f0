// Lines of text in the machine's own fonts. The game names a font, and gets the installed face
// that is closest to it among those that have the text's characters.
#pragma once

#include <fontconfig/fontconfig.h>

#include <string>

#include "desktop/sdl.h"

namespace desktop {

class Fonts {
 public:
  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  // White on clear, or null. `font` is a family, with "-Bold" after it for that weight.
  OwnedSurface render(const std::string& text, const std::string& font, double pixelSize) const;

 private:
  Owned<FcConfig, FcConfigDestroy> config_;
};

}  // namespace desktop
