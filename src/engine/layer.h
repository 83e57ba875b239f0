// The nodes that take touches: layers, and menus of pictures.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

struct Touch {
  int finger = 0;
  Vec2 location;  // in window points, y up
};

// The touches that began, moved or ended together. Never empty.
using TouchSet = std::span<const Touch>;

// Who is offered a touch, in this order.
enum class TouchMode {
  Menu,
  Single,  // one at a time; a touch that the layer claims is swallowed
  Sets,    // whatever nobody has swallowed
  None,
};

// A layer is placed by its lower-left corner, and gets touches only while it is entered.
class Layer : public Node {
 public:
  void setTouchMode(TouchMode mode);

 protected:
  // For TouchMode::Single. True claims the touch; only a claimed touch ends here.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchEnded(const Touch& /*touch*/) {}

  // For TouchMode::Sets.
  virtual void onTouchesBegan(TouchSet /*touches*/) {}
  virtual void onTouchesMoved(TouchSet /*touches*/) {}
  virtual void onTouchesEnded(TouchSet /*touches*/) {}

 private:
  friend class TouchDispatcher;

  TouchMode touchMode_ = TouchMode::None;
  bool listedForTouches_ = false;
};

// Buttons made of pictures. A visible button acts when a touch that began on it ends on it.
class ImageMenu : public Layer {
 public:
  Sprite& addItem(const std::string& path, std::function<void()> callback);

 private:
  struct Item {
    std::shared_ptr<Sprite> sprite;
    std::function<void()> callback;
  };

  struct Press {
    int finger;
    std::size_t item;
  };

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool hits(const Item& item, const Touch& touch) const;

  std::vector<Item> items_;
  std::vector<Press> presses_;
};

}  // namespace engine
