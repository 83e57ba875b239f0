// A node of the scene graph: a place, a size, children, running actions and scheduled procedures.
//
// Nodes are made with std::make_shared, and a parent owns its children. A child's position is
// measured from its parent's lower-left corner. Visibility and transforms pass to children;
// opacity does not. A node acts only while it is entered, that is, part of a running scene. One
// that is removed stays alive until the end of the frame, so any callback may remove any node.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

class Renderer;

inline constexpr int opaque = 255;
inline constexpr int noTag = -1;

// Something that a node does every frame or at an interval, for as long as it is scheduled. It is
// a member of the node, or of a part of the node, and goes with it.
class Procedure {
 public:
  Procedure(Node& owner, std::function<void()> body) : owner_(owner), body_(std::move(body)) {}
  Procedure(const Procedure&) = delete;
  Procedure& operator=(const Procedure&) = delete;
  ~Procedure() { unschedule(); }

  // It runs at most once a frame. If it is scheduled already, this only sets its interval.
  void schedule(double intervalSeconds = 0);
  void unschedule();

 private:
  friend class Node;

  Node& owner_;
  std::function<void()> body_;
  bool scheduled_ = false;
  unsigned long scheduledInPhase_ = 0;
  double interval_ = 0;
  double elapsed_ = 0;
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  // The point of the node, as fractions of its size, that lies at its position.
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size contentSize() const { return contentSize_; }
  Size scaledSize() const {
    return {contentSize_.width * scale_.x, contentSize_.height * scale_.y};
  }
  double scale() const { return scale_.x; }
  double scaleX() const { return scale_.x; }
  double scaleY() const { return scale_.y; }
  void setScale(double scale) { scale_ = {scale, scale}; }
  void setScale(double x, double y) { scale_ = {x, y}; }
  // Degrees clockwise.
  double rotation() const { return rotation_; }
  void setRotation(double rotation) { rotation_ = rotation; }
  int opacity() const { return opacity_; }
  void setOpacity(int opacity);
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  // The node's scaled box in its parent's coordinates, whatever its rotation.
  Rect box() const;
  Transform toParent() const;
  Transform toWindow() const;

  // Children are drawn by z, then in the order in which they were added.
  template <std::derived_from<Node> Child>
  Child& addChild(std::shared_ptr<Child> child, int z = 0) {
    Child& added = *child;
    adopt(std::move(child), z);
    return added;
  }
  // Removes the node, if it has a parent, and stops what it and its children were doing.
  void remove();
  void removeAllChildren();
  // Removes the node without clean-up: its actions go on when it is added again.
  std::shared_ptr<Node> detach();

  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  int z() const { return z_; }
  // Puts the node on top of its siblings of that z.
  void setZ(int z);
  bool isEntered() const { return entered_; }

  // The action takes its first step in the next action phase, at time zero.
  RunningAction& run(Action action, int tag = noTag);
  // Null once the action has ended; it is still found during its last callback.
  RunningAction* findAction(int tag) const;
  void stopAction(int tag);
  // A callback that stops its own action is still followed by the instant steps directly after it.
  void stopAllActions();
  bool hasActions() const;
  void setActionsPaused(bool paused) { actionsPaused_ = paused; }

 protected:
  void setContentSize(Size size) { contentSize_ = size; }

  // Called once the node and the children that it already has are entered; a child added from
  // here on is entered at once.
  virtual void onEnter() {}
  // Called before the node's children are left.
  virtual void onExit() {}
  // Draws the node's own content, with its lower-left corner at the origin of `transform`.
  virtual void drawContent(Renderer& /*renderer*/, const Transform& /*transform*/) {}

 private:
  friend class Director;
  friend class Procedure;

  void adopt(std::shared_ptr<Node> child, int z);
  void insertByZ(std::shared_ptr<Node> child);
  void enter();
  void exit();
  void cleanUp();
  void drawTree(Renderer& renderer, const Transform& parentToWindow);
  void stepActions(double seconds, unsigned long phase);
  void runProcedures(double seconds, unsigned long phase);

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  Vec2 scale_{1, 1};
  double rotation_ = 0;
  int opacity_ = opaque;
  bool visible_ = true;

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  int z_ = 0;
  bool entered_ = false;

  std::vector<std::unique_ptr<RunningAction>> actions_;
  bool actionsPaused_ = false;
  bool listedForActions_ = false;

  // An unscheduled procedure leaves a null behind until the node's next turn.
  std::vector<Procedure*> procedures_;
  bool listedForProcedures_ = false;
};

// The root of what the director runs.
class Scene : public Node {};

}  // namespace engine
