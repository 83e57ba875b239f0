/*
 * Keeps the tree of nodes and runs each node's actions and procedures. A parent owns its children,
 * sorted by z, while the pointer back to the parent is a plain one. Hooks and callbacks may change
 * the tree or the lists in the middle of a loop, so loops work on copies or by index, and stopped
 * entries are only marked and then erased afterwards.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/require.h"

namespace engine {

void Procedure::schedule(double intervalSeconds) {
  interval_ = intervalSeconds;
  // Scheduling again only changes the interval; the time already elapsed still counts.
  if (scheduled_) return;
  scheduled_ = true;
  scheduledInPhase_ = director().phase_;
  elapsed_ = 0;
  owner_.procedures_.push_back(this);
  if (!owner_.listedForProcedures_) director().scheduling_.push_back(owner_.shared_from_this());
  owner_.listedForProcedures_ = true;
}

void Procedure::unschedule() {
  // The slot is emptied and not erased, because runProcedures may be going through the list by
  // index. It drops the empty slots at its end.
  if (scheduled_) *std::ranges::find(owner_.procedures_, this) = nullptr;
  scheduled_ = false;
}

Node::~Node() {
  // Children can outlive their parent if someone else holds them, and must not point to a dead
  // node.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, opaque); }

Rect Node::box() const {
  const Size size = scaledSize();
  const Vec2 corner = position_ - size.at(anchor_);
  return {corner.x, corner.y, size.width, size.height};
}

Transform Node::toParent() const {
  Transform transform = Transform::placing(position_, scale_, rotation_);
  // Moves the origin from the anchor to the lower-left corner. An unscaled, unrotated node of 100
  // by 50, anchored at its centre and placed at (200, 100), gets the origin (150, 75).
  transform.origin = transform(-contentSize_.at(anchor_));
  return transform;
}

Transform Node::toWindow() const { return parent_ ? parent_->toWindow() * toParent() : toParent(); }

void Node::adopt(std::shared_ptr<Node> child, int z) {
  require(child->parent_ == nullptr, "a node can have only one parent");
  Node& added = *child;
  added.parent_ = this;
  added.z_ = z;
  insertByZ(std::move(child));
  if (entered_) added.enter();
}

void Node::insertByZ(std::shared_ptr<Node> child) {
  // Upper bound puts a node after those of equal z, so it is drawn over them.
  const auto above = std::ranges::upper_bound(children_, child->z_, {}, &Node::z);
  children_.insert(above, std::move(child));
}

void Node::remove() {
  if (!parent_) return;
  detach();
  cleanUp();
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.front()->remove();
}

std::shared_ptr<Node> Node::detach() {
  auto self = shared_from_this();
  director().removed_.push_back(self);
  // Comes before the parent is cleared, so onExit can still reach it. Actions and procedures
  // survive a detach; remove() stops them as well.
  exit();
  if (parent_) std::erase(parent_->children_, self);
  parent_ = nullptr;
  return self;
}

void Node::setZ(int z) {
  z_ = z;
  if (!parent_) return;
  auto self = shared_from_this();
  std::erase(parent_->children_, self);
  parent_->insertByZ(std::move(self));
}

void Node::enter() {
  if (entered_) return;
  entered_ = true;
  // A copy, since a child's hook may add or remove its siblings.
  for (const auto& child : std::vector(children_)) {
    // An earlier hook may have taken this node or the child out, so both are checked each time.
    // Children enter before their parent's own hook runs.
    if (entered_ && child->parent_ == this) child->enter();
  }
  if (entered_) onEnter();
}

void Node::exit() {
  if (!entered_) return;
  entered_ = false;
  onExit();
  for (const auto& child : std::vector(children_)) child->exit();
}

void Node::cleanUp() {
  stopAllActions();
  for (Procedure* procedure : procedures_) {
    if (procedure) procedure->unschedule();
  }
  for (const auto& child : children_) child->cleanUp();
}

void Node::drawTree(Renderer& renderer, const Transform& parentToWindow) {
  if (!visible_) return;
  const Transform transform = parentToWindow * toParent();
  drawContent(renderer, transform);
  for (const auto& child : children_) child->drawTree(renderer, transform);
}

RunningAction& Node::run(Action action, int tag) {
  if (!listedForActions_) director().acting_.push_back(shared_from_this());
  listedForActions_ = true;
  // Each action has its own allocation, so the reference stays valid when the list grows, until
  // the action is stopped and erased.
  return *actions_.emplace_back(
      std::make_unique<RunningAction>(std::move(action), tag, director().phase_));
}

RunningAction* Node::findAction(int tag) const {
  for (const auto& action : actions_) {
    if (action->tag_ == tag && !action->stopped_) return action.get();
  }
  return nullptr;
}

void Node::stopAction(int tag) {
  if (RunningAction* action = findAction(tag)) action->stop();
}

void Node::stopAllActions() {
  for (const auto& action : actions_) action->stop();
}

bool Node::hasActions() const {
  return std::ranges::any_of(actions_, [](const auto& action) { return !action->stopped_; });
}

void Node::stepActions(double seconds, unsigned long phase) {
  // By index, since callbacks add actions. Stopped ones are only marked until the loop is over.
  for (std::size_t i = 0; i < actions_.size() && entered_ && !actionsPaused_; ++i) {
    RunningAction& action = *actions_[i];
    // An action started in this phase waits for the next one, or a callback that starts another
    // action could keep this loop going.
    if (!action.stopped_ && action.startedInPhase_ != phase) action.step(*this, seconds);
  }
  std::erase_if(actions_, [](const auto& action) { return action->stopped_; });
}

void Node::runProcedures(double seconds, unsigned long phase) {
  for (std::size_t i = 0; i < procedures_.size() && entered_; ++i) {
    Procedure* procedure = procedures_[i];
    if (!procedure || procedure->scheduledInPhase_ == phase) continue;
    procedure->elapsed_ += seconds;
    if (procedure->elapsed_ < procedure->interval_ - timeTolerance) continue;
    // Any excess is dropped, so a body runs at most once a frame: at 60 frames a second, an
    // interval of 0.11 runs every 7th frame.
    procedure->elapsed_ = 0;
    procedure->body_();
  }
  std::erase(procedures_, nullptr);
}

}  // namespace engine
