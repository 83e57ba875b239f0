/*
 * Shows one hint at a time: a picture in a bubble plays its films for the given rounds, then the
 * bubble goes. Every dictionary key used is noted in keys_, which is all that remove_help needs to
 * erase them.
 */
#include "stages/skeleton/help_bubble.h"

namespace zibble {
namespace {

constexpr double secondsBeforeRound = 0.5;

}  // namespace

Sprite& HelpBubble::draw_help(const Help& help, const std::function<void()>& whenOver) {
  remove_help();
  // Relies on remove_help having emptied keys_: with a help.key of 50 the bubble gets 50, the
  // picture 51 and the films 52 onwards.
  const auto nextKey = [&] { return keys_.emplace_back(help.key + std::ssize(keys_)); };

  Sprite& bubble =
      images_.add(nextKey(), Sprite::create("help/help_bg.png"), scenery_.room(), help.z);
  const Sheet& first = help.films.front();
  const Rect cut{0, 0, ZQConvertPoint(first.frameWidth), ZQConvertPoint(first.frameHeight)};
  Sprite& picture = images_.add(nextKey(), Sprite::create(first.path, cut), bubble, help.z);
  picture.setAnchor({});
  picture.setPosition(design(help.inset));

  std::vector<Action> films;
  films.reserve(help.films.size());
  for (const Sheet& sheet : help.films)
    films.push_back(images_.createAnimation_WQ(nextKey(), sheet));
  std::vector<Action> shown = help.order.empty() ? films : std::vector<Action>{};
  for (const int film : help.order) shown.push_back(films.at(film));

  const Action round =
      sequence(delay(secondsBeforeRound), sequence(shown), delay(help.secondsAfterRound));
  // The old bubble goes before whenOver is called, so a bubble that whenOver draws is not erased.
  picture.run(
      sequence(repeat(help.rounds, round), call([this] { remove_help(); }), call(whenOver)));
  return bubble;
}

void HelpBubble::remove_help() {
  for (const int key : keys_) images_.erase(key);
  keys_.clear();
}

}  // namespace zibble
