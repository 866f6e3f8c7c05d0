/*
 * Keeps a tree of nodes that own their children and components, and pass activity and transforms
 * down to them. World transforms are cached and marked stale down the tree, while layout marks
 * climb to the root. A switch of activity sets the flags of a whole subtree before any component
 * hears of it. Moves made in a fixed step remember where they began, so that drawing can blend
 * between steps. Destruction is only queued here, with `SceneGraph`.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneGraph.h"
#include "engine/scene/TypeName.h"

namespace velkaro {
namespace {

// Depth first, starting with `node` itself, so a parent is found before its children and an
// earlier sibling's whole subtree before a later sibling.
template <class Predicate>
Node* FindFirst(Node& node, const Predicate& matches) {
  if (Node* found = matches(node)) return found;
  for (Node* child : node.Children()) {
    if (Node* found = FindFirst(*child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

Node::Node(std::string name, Node* parent) : name(std::move(name)), parent(parent) {
  if (parent) {
    active = parent->active;
    layer = parent->layer;
  }
  SkipInterpolation();
}

// Does not take itself out of the parent's list, which the parent's own destructor may be walking.
Node::~Node() {
  for (Node* child : children) delete child;
  // Last first, and while the node is whole: components unhook themselves from it.
  while (!components.empty()) components.pop_back();
}

Node& Node::AddChild(std::string childName, Vec2 localPosition) {
  Node& child = *children.emplace_back(new Node(std::move(childName), this));
  child.position = localPosition;
  MarkLayoutDirty();
  return child;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

void Node::SetParent(Node& newParent, Keep keep) {
  // The root cannot move, and a node put inside its own subtree would close a loop.
  if (!parent || newParent.IsWithin(*this)) throw std::logic_error("Cannot move " + Path() + " there");
  // Read before relinking, since afterwards these would be worked out from the new parent.
  const Vec2 worldPosition = Position();
  const float worldRotation = Rotation();
  const Vec2 worldScale = WorldScale();

  std::erase(parent->children, this);
  parent->MarkLayoutDirty();
  parent = &newParent;
  parent->children.push_back(this);
  InvalidateWorld();
  MarkLayoutDirty();

  if (keep == Keep::World) {
    const Vec2 outer = parent->WorldScale();
    // Under a parent scaled to zero no local scale can restore the old one, so it stays as it was.
    if (outer.x != 0 && outer.y != 0) SetScale({worldScale.x / outer.x, worldScale.y / outer.y});
    SetPosition(worldPosition);
    SetRotation(worldRotation);
  }
  // The position saved before the step is in the old parent's space, so blending from it would
  // draw the node astray.
  SkipInterpolation();
  RefreshActive();
}

int Node::SiblingIndex() const {
  return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  std::vector<Node*>& siblings = parent->children;
  std::erase(siblings, this);
  // The node is already out of the list, so `index` is its final place: moving A to 2 in A, B, C
  // gives B, C, A. Anything past the end means last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  MarkLayoutDirty();
}

void Node::SetAsLastSibling() {
  if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()));
}

// Each part of the path may lie at any depth below the one before, so "Board/Icon" also finds an
// Icon inside a panel of Board. If the rest is not found under one match, the search goes on to
// the next.
Node* Node::Find(std::string_view path) {
  const size_t slash = path.find('/');
  return FindFirst(*this, [&](Node& each) -> Node* {
    if (each.name != path.substr(0, slash)) return nullptr;
    if (slash == std::string_view::npos) return &each;
    for (Node* child : each.children) {
      if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
  });
}

Node* Node::FindByTag(std::string_view wanted) {
  return FindFirst(*this, [&](Node& each) { return each.tag == wanted ? &each : nullptr; });
}

std::string Node::Path() const { return parent ? parent->Path() + '/' + name : name; }

void Node::SetActive(bool activate) {
  if (activeSelf == activate) return;
  activeSelf = activate;
  ++generation;
  MarkLayoutDirty();
  SkipInterpolation();
  RefreshActive();
}

void Node::RefreshActive() {
  // Flags first, hooks afterwards, so that every hook sees the whole subtree in its new state.
  if (active != (activeSelf && (!parent || parent->active))) PropagateActive();
  // Even with its flags right: a parent's hook may be switching off or moving a node that has not been told yet.
  NotifyActive();
}

void Node::PropagateActive() {
  active = activeSelf && (!parent || parent->active);
  for (Node* child : children) {
    // A child that is itself switched off is inactive whatever its parents are, and so is all
    // below it.
    if (child->activeSelf) child->PropagateActive();
  }
}

void Node::NotifyActive() {
  // By index, since a hook may add components and so move the vector's storage. Components whose
  // liveness has not changed ignore the call.
  for (size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
  for (size_t i = 0; i < children.size();) {
    Node* child = children[i];
    if (child->activeSelf) child->NotifyActive();
    // A hook may have moved the child away, which brings the next one to this index.
    if (i < children.size() && children[i] == child) ++i;
  }
}

void Node::Destroy() {
  if (destroying) return;
  if (!parent) throw std::logic_error("A scene is destroyed by loading another");
  destroying = true;
  SceneGraph::Get().doomedNodes.emplace_back(this);
}

void Node::DestroyChildren() {
  // `Destroy` only queues, so the list does not change during the loop.
  for (Node* child : children) child->Destroy();
}

void Node::MarkLayoutDirty() {
  // All the way up, whatever is marked already: a pass leaves the marks of the inactive nodes it skips.
  for (Node* each = this; each; each = each->parent) each->layoutDirty = true;
}

void Node::SetLayerRecursively(Layer newLayer) {
  ForEach([newLayer](Node& each) { each.layer = newLayer; });
}

Component& Node::Adopt(std::unique_ptr<Component> component) {
  // Owned before the scene graph is told. The reference is to the component itself, so it outlasts
  // any growth of the vector.
  Component& added = *components.emplace_back(std::move(component));
  SceneGraph::Get().OnAdded(added);
  return added;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

void Node::SetLocalPosition(Vec2 value) {
  if (position == value) return;
  // Must come before the assignment, as it saves the old position.
  BeforeMove();
  position = value;
}

void Node::SetLocalRotation(float degrees) {
  if (rotation == degrees) return;
  BeforeMove();
  rotation = degrees;
}

void Node::SetScale(Vec2 value) {
  if (scale == value) return;
  // Scale and origin are not blended between steps, so they need no `BeforeMove`.
  scale = value;
  InvalidateWorld();
}

void Node::SetOrigin(Vec2 value) {
  if (origin == value) return;
  origin = value;
  InvalidateWorld();
}

void Node::SetPosition(Vec2 value) {
  // The parent's inverse leads into its space, where the node stands at origin plus position.
  // Under an unscaled, unturned parent at x = 100, with an origin of 10, a world x of 130 gives a
  // position of 20.
  SetLocalPosition((parent ? parent->World().Inverse().Point(value) : value) - origin);
}

// A mirrored parent reverses the sense of turning: a local 30 degrees shows as -30. The factor is
// 1 or -1, so multiplying by it again undoes it in `SetRotation`. Needs a parent.
float Node::ParentHandedness() const { return parent->World().Determinant() < 0 ? -1 : 1; }

float Node::Rotation() const { return parent ? parent->Rotation() + rotation * ParentHandedness() : rotation; }

void Node::SetRotation(float degrees) {
  SetLocalRotation(parent ? (degrees - parent->Rotation()) * ParentHandedness() : degrees);
}

Vec2 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

void Node::BeforeMove() {
  InvalidateWorld();
  if (!Time::InFixedStep()) {
    // A move outside the fixed step shows at once, without blending.
    movedInStep = -1;
  } else if (movedInStep != Time::FixedSteps()) {
    // Only the first move in a step saves the place, so several moves blend from where the step
    // began.
    movedInStep = Time::FixedSteps();
    positionBeforeStep = position;
    rotationBeforeStep = rotation;
  }
}

void Node::SkipInterpolation() { jumpedInStep = Time::FixedSteps(); }

void Node::InvalidateWorld() {
  // Everything below a stale node is stale already.
  if (worldStale) return;
  worldStale = true;
  for (Node* child : children) child->InvalidateWorld();
}

// `InvalidateWorld` stops at a stale node, so no node may be marked fresh while its parent is
// stale.
void Node::UpdateWorld() const {
  world = parent ? parent->World() * Local() : Local();
  worldStale = false;
}

// Holds only while the step of the last move is the current one and no jump was marked in it.
bool Node::IsInterpolated() const { return movedInStep == Time::FixedSteps() && jumpedInStep != movedInStep; }

Affine Node::DrawnLocal() const {
  if (!IsInterpolated()) return Local();
  const float t = Time::StepFraction();
  // Turns the short way: from 350 to 10 degrees, halfway is 10 - 20 * 0.5 = 0, not 180.
  return Affine::From(origin + Lerp(positionBeforeStep, position, t),
                      rotation + DeltaAngle(rotation, rotationBeforeStep) * (1 - t), scale);
}

Affine Node::DrawnWorld() const {
  // Above the last node that moved in the step, the drawn transforms are the world ones, which are kept.
  const Node* top = nullptr;
  for (const Node* each = this; each; each = each->parent) {
    // Overwritten on the way up, so the highest such node remains.
    if (each->IsInterpolated()) top = each;
  }
  return top ? DrawnWorldBelow(*top) : World();
}

// Multiplies drawn transforms from `top` down to this node, which must lie within it.
Affine Node::DrawnWorldBelow(const Node& top) const {
  if (this != &top) return parent->DrawnWorldBelow(top) * DrawnLocal();
  return parent ? parent->World() * DrawnLocal() : DrawnLocal();
}

}  // namespace velkaro
