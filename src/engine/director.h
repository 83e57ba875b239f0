// The director runs one scene at a time, and owns what all nodes share. A host makes one, steps it
// once for every frame interval that has passed, and has it draw.
//
// The order of a frame: touches, actions, scheduled procedures, a pending scene swap, drawing.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/notifications.h"
#include "engine/platform.h"
#include "engine/texture.h"
#include "engine/touch_dispatcher.h"

namespace engine {

class Director {
 public:
  // There is one director at a time. The renderer that it draws with must outlive it.
  explicit Director(const Platform& platform);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  // Leaves the running scene.
  ~Director();

  void step();
  void draw(Renderer& renderer);

  // The scene takes over at the end of the frame. In a cross-fade it is entered at the start, both
  // scenes run, the old one is left at the end, and no touch is delivered.
  void replaceScene(std::shared_ptr<Scene> scene, double crossFadeSeconds = 0);
  Scene* runningScene() const { return scene_.get(); }
  bool isCrossFading() const { return fadingOut_ != nullptr; }

  // A paused director still delivers touches and draws.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  double frameInterval() const { return frameInterval_; }
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }

  Size windowSize() const { return platform_.display.points; }
  Size windowSizeInPixels() const { return windowSize() * pixelsPerPoint_; }
  double pixelsPerPoint() const { return pixelsPerPoint_; }
  // False if the display can't do it.
  bool switchToHighResolution();

  const Platform& platform() const { return platform_; }
  TextureCache& textures() { return textures_; }
  TouchDispatcher& touches() { return touches_; }
  NotificationCentre& notifications() { return notifications_; }

 private:
  friend class Node;
  friend class Procedure;

  void stepActions();
  void runProcedures();
  void swapScenes();
  void releaseRemoved();
  static void leave(std::shared_ptr<Scene>& scene);

  Platform platform_;
  TextureCache textures_;
  TouchDispatcher touches_;
  NotificationCentre notifications_;

  double frameInterval_ = 1.0 / 60;
  double pixelsPerPoint_ = 1;
  bool paused_ = false;

  // Counts the action and procedure phases. What is started during one waits for the next.
  unsigned long phase_ = 0;
  std::vector<std::weak_ptr<Node>> acting_;
  std::vector<std::weak_ptr<Node>> scheduling_;  // in the order in which they first scheduled
  std::vector<std::shared_ptr<Node>> removed_;   // kept alive until the end of the frame

  std::shared_ptr<Scene> scene_;
  std::shared_ptr<Scene> nextScene_;
  double nextFadeSeconds_ = 0;
  std::shared_ptr<Scene> fadingOut_;
  double fadeSeconds_ = 0;
  double fadeElapsed_ = 0;
};

Director& director();

inline TextureCache& textures() { return director().textures(); }
inline Audio& audio() { return director().platform().audio; }

}  // namespace engine
