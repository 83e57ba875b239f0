/*
 * Lets layers sign up for touches and turns touches on a menu's pictures into callbacks. A menu
 * notes which item each finger began on, and calls back only if the finger also ends on that item.
 */
#include "engine/layer.h"

#include <algorithm>

#include "engine/director.h"

namespace engine {
namespace {

bool isShown(const Node& node) {
  return node.isVisible() && (!node.parent() || isShown(*node.parent()));
}

}  // namespace

void Layer::setTouchMode(TouchMode mode) {
  touchMode_ = mode;
  // The layer is listed once, and later calls just change its mode. shared_from_this needs an
  // owning shared_ptr, so this can't be called from a constructor.
  if (!listedForTouches_) {
    director().touches().layers_.push_back(std::static_pointer_cast<Layer>(shared_from_this()));
  }
  listedForTouches_ = true;
}

Sprite& ImageMenu::addItem(const std::string& path, std::function<void()> callback) {
  setTouchMode(TouchMode::Menu);
  items_.push_back({Sprite::create(path), std::move(callback)});
  return addChild(items_.back().sprite);
}

bool ImageMenu::hits(const Item& item, const Touch& touch) const {
  return item.sprite->isEntered() && isShown(*item.sprite) &&
         item.sprite->box().contains(touch.location - toWindow().origin);
}

bool ImageMenu::onTouchBegan(const Touch& touch) {
  // A finger has at most one press, so a leftover one is dropped.
  std::erase_if(presses_, [&](const Press& press) { return press.finger == touch.finger; });
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!hits(items_[i], touch)) continue;
    presses_.push_back({touch.finger, i});
    return true;
  }
  return false;
}

void ImageMenu::onTouchEnded(const Touch& touch) {
  const auto press = std::ranges::find(presses_, touch.finger, &Press::finger);
  // Relies on onTouchBegan having claimed this finger.
  const Item item = items_[press->item];  // a copy, since its callback may add items
  presses_.erase(press);
  if (hits(item, touch)) item.callback();
}

}  // namespace engine
