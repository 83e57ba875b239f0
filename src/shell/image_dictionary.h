// A layer's sprites and frame animations, by the keys of that layer's own plan. A sprite stays in
// the dictionary when it leaves the scene, so a late step that still names it does no harm: what
// it starts on the sprite never runs.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/action.h"
#include "engine/sprite.h"
#include "shell/codes.h"

namespace zibble {

// How large a sheet's cells really are, against the numbers given for them.
enum class Cells {
  Design,    // as given, but half that in the half-size art
  HalfSize,  // half that on every device
  PhoneArt,  // as given on every device
};

// Frames cut row by row from a grid. The measures are pixels.
struct Sheet {
  const char* path;
  int frameWidth;
  int frameHeight;
  int frameCount;
  int columns;
  double delay;  // seconds a frame
  Vec2 offset;
  bool restore = false;
  Cells cells = Cells::Design;
  Vec2 nudge;  // added to the offset after any halving
};

class ImageDictionary {
 public:
  // A key that is taken keeps its sprite, which is then the one returned.
  const std::shared_ptr<Sprite>& store(int key, std::shared_ptr<Sprite> sprite);
  // Stores a sprite and adds it to a parent.
  Sprite& add(int key, std::shared_ptr<Sprite> sprite, Node& parent, int z = 0);

  Sprite* find(int key) const;
  // For a key that is known to hold one.
  Sprite& sprite(int key) const;
  // Takes a sprite out of the scene, if it is there, and its picture out of the texture cache.
  void removeSprite(int key) const;

  // Builds a frame animation. A key that is taken keeps its animation, which is the one returned.
  Action createAnimation_WQ(int key, const Sheet& sheet);
  // Likewise, from cells of a sheet's first row that are measured in design units.
  Action createAnimation(int key, const std::string& path, Size cell,
                         std::initializer_list<int> columns, double delay);
  // For a key that is known to hold one.
  const Action& animation(int key) const;

  // Forgets a key. A sprite is removed first; an animation's sheet leaves the texture cache.
  void erase(int key);

 private:
  struct Animation {
    Action action;
    std::string sheet;
  };

  std::map<int, std::shared_ptr<Sprite>> sprites_;
  std::map<int, Animation> animations_;
};

}  // namespace zibble
