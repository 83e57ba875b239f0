/*
 * Drives each frame through step(), which ends by releasing the nodes that were detached on the
 * way. Nodes enter themselves in acting_ and scheduling_, which hold weak pointers and so keep no
 * node alive. Detached nodes wait in removed_, so a node can remove itself from within its own
 * callback.
 */
#include "engine/director.h"

#include "engine/require.h"

namespace engine {
namespace {

Director* current = nullptr;

}  // namespace

Director& director() {
  require(current != nullptr, "there is no director");
  return *current;
}

Director::Director(const Platform& platform) : platform_(platform), textures_(platform.assets) {
  require(current == nullptr, "there is a director already");
  current = this;
}

Director::~Director() {
  // The scenes are left while `current` is still set, because nodes call director() as they are
  // taken down.
  leave(fadingOut_);
  leave(scene_);
  nextScene_.reset();
  releaseRemoved();
  current = nullptr;
}

void Director::step() {
  touches_.dispatch(isCrossFading());
  if (!paused_) stepActions();
  // Asked again, since an action's callback may have paused the director.
  if (!paused_) runProcedures();
  swapScenes();
  releaseRemoved();
}

void Director::draw(Renderer& renderer) {
  const auto drawScene = [&] {
    if (scene_) scene_->drawTree(renderer, {});
  };
  if (!fadingOut_) return drawScene();
  fadingOut_->drawTree(renderer, {});
  renderer.drawTranslucent(fadeElapsed_ / fadeSeconds_, drawScene);
}

void Director::replaceScene(std::shared_ptr<Scene> scene, double crossFadeSeconds) {
  nextScene_ = std::move(scene);
  nextFadeSeconds_ = crossFadeSeconds;
}

bool Director::switchToHighResolution() {
  if (platform_.display.offersHighResolution) pixelsPerPoint_ = 2;
  return platform_.display.offersHighResolution;
}

void Director::stepActions() {
  ++phase_;
  // The count is fixed beforehand and access is by index, because callbacks can append nodes and
  // move the storage.
  for (std::size_t i = 0, count = acting_.size(); i < count; ++i) {
    const auto node = acting_[i].lock();
    if (!node) continue;
    node->stepActions(frameInterval_, phase_);
    node->listedForActions_ = !node->actions_.empty();
    if (!node->listedForActions_) acting_[i].reset();
  }
  std::erase_if(acting_, [](const auto& node) { return node.expired(); });
}

void Director::runProcedures() {
  ++phase_;
  for (std::size_t i = 0, count = scheduling_.size(); i < count; ++i) {
    if (const auto node = scheduling_[i].lock()) node->runProcedures(frameInterval_, phase_);
  }
  std::erase_if(scheduling_, [](const auto& node) { return node.expired(); });
}

void Director::swapScenes() {
  if (fadingOut_ && !paused_) fadeElapsed_ += frameInterval_;
  // A new pending scene cuts a running cross-fade short.
  if (nextScene_ || fadeElapsed_ >= fadeSeconds_ - timeTolerance) leave(fadingOut_);
  if (!nextScene_) return;

  auto next = std::move(nextScene_);
  fadeSeconds_ = nextFadeSeconds_;
  fadeElapsed_ = 0;
  // The move leaves scene_ null, so the next line only does something without a fade.
  if (fadeSeconds_ > 0) fadingOut_ = std::move(scene_);
  leave(scene_);
  scene_ = std::move(next);
  scene_->enter();
}

// One by one, since a node's destructor may remove further nodes.
void Director::releaseRemoved() {
  while (!removed_.empty()) {
    // Taken out of the list first, so that the destructor can append to it.
    const auto node = std::move(removed_.back());
    removed_.pop_back();
  }
}

void Director::leave(std::shared_ptr<Scene>& scene) {
  if (!scene) return;
  scene->exit();
  scene->cleanUp();
  scene.reset();
}

}  // namespace engine
