// Named notifications, delivered at once to whoever observes them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NotificationCentre {
 public:
  // The observer is called for as long as its subscription is kept.
  using Subscription = std::shared_ptr<std::function<void()>>;

  [[nodiscard]] Subscription observe(const std::string& name, std::function<void()> observer) {
    auto subscription = std::make_shared<std::function<void()>>(std::move(observer));
    std::erase_if(observers_[name], [](const auto& other) { return other.expired(); });
    observers_[name].push_back(subscription);
    return subscription;
  }

  void post(const std::string& name) {
    for (const auto& observer : std::vector(observers_[name])) {
      if (const auto alive = observer.lock()) (*alive)();
    }
  }

 private:
  std::map<std::string, std::vector<Subscription::weak_type>> observers_;
};

}  // namespace engine
