/*
 * Keeps sprites and frame animations in two separate maps, so one number may stand for a sprite in
 * the first and an animation in the second; erase clears both. Sprites are shared with the scene,
 * so one that has left its parent can still be found here. Animations are cut from sheet textures,
 * and the sheet's path is kept beside the action so that erase can drop the right texture from the
 * cache.
 */
#include "shell/image_dictionary.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/require.h"
#include "shell/game_info.h"
#include "shell/game_state.h"

namespace zibble {

const std::shared_ptr<Sprite>& ImageDictionary::store(int key, std::shared_ptr<Sprite> sprite) {
  // A key that holds a sprite already keeps it.
  const auto [stored, added] = sprites_.try_emplace(key);
  if (added) stored->second = std::move(sprite);
  return stored->second;
}

Sprite& ImageDictionary::add(int key, std::shared_ptr<Sprite> sprite, Node& parent, int z) {
  return parent.addChild(store(key, std::move(sprite)), z);
}

Sprite* ImageDictionary::find(int key) const {
  const auto found = sprites_.find(key);
  return found == sprites_.end() ? nullptr : found->second.get();
}

Sprite& ImageDictionary::sprite(int key) const {
  Sprite* found = find(key);
  require(found != nullptr, "no sprite under this key");
  return *found;
}

// A key without a sprite is passed over. The map entry stays, so find still returns the sprite
// afterwards; only erase lets go of it.
void ImageDictionary::removeSprite(int key) const {
  Sprite* found = find(key);
  if (!found) return;
  found->remove();
  textures().drop(found->texture().path());
}

Action ImageDictionary::createAnimation_WQ(int key, const Sheet& sheet) {
  if (animations_.contains(key)) return animation(key);

  const bool halved =
      sheet.cells == Cells::HalfSize || (sheet.cells == Cells::Design && isNotRetina);
  const int divisor = halved ? 2 : 1;
  // An odd cell loses its half pixel.
  const int width = sheet.frameWidth / divisor;
  const int height = sheet.frameHeight / divisor;
  const Size cell{static_cast<double>(width), static_cast<double>(height)};

  const auto texture = textures().load(sheet.path);
  std::vector<Frame> frames;
  for (int i = 0; i < sheet.frameCount; ++i) {
    // Cells are counted from left to right, then downwards: with 5 columns, frame 7 is in column 2
    // of row 1. The offset is halved along with the cell, the nudge is not.
    const int column = i % sheet.columns;
    const int row = i / sheet.columns;
    frames.push_back({texture,
                      {cell.width * column, cell.height * row, cell.width, cell.height},
                      sheet.offset / divisor + sheet.nudge});
  }
  animations_.emplace(
      key, Animation{animate(std::move(frames), sheet.delay, sheet.restore), sheet.path});
  return animation(key);
}

Action ImageDictionary::createAnimation(int key, const std::string& path, Size cell,
                                        std::initializer_list<int> columns, double delay) {
  const Size pixels = design(cell) * director().pixelsPerPoint();
  const auto texture = textures().load(path);
  std::vector<Frame> frames;
  for (const int column : columns) {
    frames.push_back({texture, {pixels.width * column, 0, pixels.width, pixels.height}});
  }
  // With a key that is taken, emplace changes nothing: the frames just built are thrown away and
  // the older animation is returned.
  animations_.emplace(key, Animation{animate(std::move(frames), delay), path});
  return animation(key);
}

const Action& ImageDictionary::animation(int key) const {
  const auto found = animations_.find(key);
  require(found != animations_.end(), "no animation under this key");
  return found->second.action;
}

void ImageDictionary::erase(int key) {
  removeSprite(key);
  sprites_.erase(key);
  // extract hands the entry over, so the sheet's path can still be read after the key has left the
  // map.
  if (const auto entry = animations_.extract(key)) textures().drop(entry.mapped().sheet);
}

}  // namespace zibble
