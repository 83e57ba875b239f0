/*
 * Draws a line of text by asking fontconfig for the closest installed face and giving its file to
 * SDL_ttf. closestFace turns the font's name and the text's characters into a search pattern, and
 * render opens the face it gets for that one call, so no font stays open afterwards.
 */
#include "desktop/fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <string_view>

namespace desktop {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;
using Characters = Owned<FcCharSet, FcCharSetDestroy>;

constexpr std::string_view boldSuffix = "-Bold";
constexpr SDL_Color white{255, 255, 255, 255};

const FcChar8* utf8(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

Characters charactersOf(std::string_view text) {
  Characters characters(FcCharSetCreate());
  while (!text.empty()) {
    FcChar32 character = 0;
    const int length = FcUtf8ToUcs4(utf8(text.data()), &character, static_cast<int>(text.size()));
    // Malformed UTF-8 ends the scan, and the characters found so far still count.
    if (length <= 0) break;
    FcCharSetAddChar(characters.get(), character);
    text.remove_prefix(length);
  }
  return characters;
}

Pattern closestFace(FcConfig* config, std::string family, const std::string& text) {
  const bool bold = family.ends_with(boldSuffix);
  // "Sans-Bold" becomes the family "Sans" with the bold weight.
  if (bold) family.resize(family.size() - boldSuffix.size());

  const Pattern wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, utf8(family.c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddCharSet(wanted.get(), FC_CHARSET, charactersOf(text).get());
  // fontconfig expects both substitutions before a match: the first applies the configured rules,
  // the second fills in what is still unset.
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  return Pattern(FcFontMatch(config, wanted.get(), &result));
}

}  // namespace

Fonts::Fonts() : config_(FcInitLoadConfigAndFonts()) { TTF_Init(); }

Fonts::~Fonts() { TTF_Quit(); }

OwnedSurface Fonts::render(const std::string& text, const std::string& font,
                           double pixelSize) const {
  const Pattern face = closestFace(config_.get(), font, text);
  FcChar8* file = nullptr;
  if (!face || FcPatternGetString(face.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
  // One file can hold several faces; the index stays 0 if the pattern has none.
  int index = 0;
  FcPatternGetInteger(face.get(), FC_INDEX, 0, &index);

  const Owned<TTF_Font, TTF_CloseFont> opened(TTF_OpenFontIndex(
      reinterpret_cast<const char*>(file), static_cast<int>(std::lround(pixelSize)), index));
  return OwnedSurface(opened ? TTF_RenderUTF8_Blended(opened.get(), text.c_str(), white) : nullptr);
}

}  // namespace desktop
