#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace velkaro {

class Graphic;
class RectTransform;

/// A physics layer, 0 to 31. The game gives them their meaning.
using Layer = uint8_t;

/// One object of a scene: a transform, a list of components and a list of children. Its parent owns it.
class Node final : public Object {
 public:
  ~Node() override;

  std::string name;
  std::string tag;

  // --- Tree ---

  Node& AddChild(std::string childName = {}, Vec2 localPosition = {});
  /// Null only for the root of a scene.
  Node* Parent() const { return parent; }
  /// In drawing order. Walk a copy if the loop adds or moves children.
  const std::vector<Node*>& Children() const { return children; }
  bool IsWithin(const Node& ancestor) const;

  enum class Keep { Local, World };
  /// Makes this the last child of `newParent`, keeping its local values or its place in the world.
  void SetParent(Node& newParent, Keep keep = Keep::Local);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// Depth-first, this node included, active or not. "Panel/Title" is a "Title" somewhere below a "Panel".
  Node* Find(std::string_view path);
  Node* FindByTag(std::string_view wanted);
  /// The names from the scene's root down to this node.
  std::string Path() const;

  /// Calls `visit` with this node and everything below it, parents first.
  template <class Visit>
  void ForEach(Visit&& visit) {
    visit(*this);
    for (size_t i = 0; i < children.size(); ++i) children[i]->ForEach(visit);
  }

  // --- Life ---

  /// Whether it is active together with all its parents.
  bool IsActive() const { return active; }
  bool IsActiveSelf() const { return activeSelf; }
  void SetActive(bool activate);
  /// Counts the changes of the node's own active flag. See `Life`.
  uint32_t Generation() const { return generation; }

  /// Destroys the node and everything below it at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDestroying() const { return destroying; }

  /// Tells layout that something it reads of this node has changed: its rectangle, its content, its children or
  /// whether it is active. Its parents are laid out again with it. The setters that change such things call it.
  void MarkLayoutDirty();

  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer) { layer = newLayer; }
  void SetLayerRecursively(Layer newLayer);

  // --- Components ---

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    constructing = this;
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* TryGet() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Throws when the node has no such component.
  template <class T>
  T& Get() const {
    T* found = TryGet<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = TryGet<T>();
    return found ? *found : Add<T>();
  }

  /// These three look at this node too, and at inactive nodes.
  template <class T>
  T* FindInParents() const {
    T* found = TryGet<T>();
    return found || !parent ? found : parent->FindInParents<T>();
  }

  template <class T>
  T* FindInChildren() const {
    T* found = TryGet<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->FindInChildren<T>();
    return found;
  }

  template <class T>
  std::vector<T*> AllInChildren() {
    std::vector<T*> all;
    ForEach([&](const Node& each) {
      for (const auto& component : each.components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }

  /// Short cuts for the passes that visit every node.
  const std::vector<Graphic*>& Graphics() const { return graphics; }
  RectTransform* GetRect() const { return rect; }

  // --- Transform, relative to the parent ---

  Vec2 LocalPosition() const { return position; }
  float LocalRotation() const { return rotation; }
  Vec2 Scale() const { return scale; }
  void SetLocalPosition(Vec2 value);
  void SetLocalX(float x) { SetLocalPosition({x, position.y}); }
  void SetLocalY(float y) { SetLocalPosition({position.x, y}); }
  void SetLocalRotation(float degrees);
  void SetScale(Vec2 value);
  void SetScale(float value) { SetScale(Vec2::All(value)); }
  void Rotate(float degrees) { SetLocalRotation(rotation + degrees); }

  /// The point in the parent from which the local position counts. Layout owns it, so that an interface node can be
  /// tweened like any other.
  Vec2 Origin() const { return origin; }
  void SetOrigin(Vec2 value);

  // --- Transform, in the world (in canvas space under a canvas) ---

  Vec2 Position() const { return World().origin; }
  float X() const { return Position().x; }
  float Y() const { return Position().y; }
  void SetPosition(Vec2 value);
  void SetX(float x) { SetPosition({x, Y()}); }
  void SetY(float y) { SetPosition({X(), y}); }
  void Translate(Vec2 offset) { SetPosition(Position() + offset); }
  /// Moves along the node's own axes, whatever its scale.
  void TranslateAlongSelf(Vec2 offset) { Translate(offset.Rotated(Rotation())); }

  /// Mirrored parents turn their children the other way round.
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 WorldScale() const;
  Vec2 Up() const { return kUp.Rotated(Rotation()); }
  Vec2 Right() const { return Vec2::FromAngle(Rotation()); }

  Affine Local() const { return Affine::From(origin + position, rotation, scale); }
  const Affine& World() const {
    if (worldStale) UpdateWorld();
    return world;
  }

  /// `Local` and `World` as they are drawn. What moved in the last fixed step is shown part of the way there, so that
  /// 50 steps a second look smooth at any frame rate. Moving a node outside a step, or activating it, is a jump.
  Affine DrawnLocal() const;
  Affine DrawnWorld() const;
  /// Makes a move inside a fixed step a jump too. Call it after the move.
  void SkipInterpolation();

  // --- Looks, which apply to everything below the node as well ---

  /// Multiplies colours; its alpha is the opacity.
  Color tint;
  /// Brightens towards white, from 0 to 1.
  float flash = 0;
  bool grey = false;

 private:
  friend class Component;
  friend class Graphic;
  friend class Layout;
  friend class PhysicsWorld;
  friend class RectTransform;
  friend class SceneGraph;

  Node(std::string name, Node* parent);

  Component& Adopt(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  void RefreshActive();
  void PropagateActive();
  void NotifyActive();
  void BeforeMove();
  void InvalidateWorld();
  void UpdateWorld() const;
  /// Whether it is shown part of the way from where the last fixed step found it.
  bool IsInterpolated() const;
  /// `DrawnWorld`, given the nearest node to the root that is interpolated on the way there.
  Affine DrawnWorldBelow(const Node& top) const;
  float ParentHandedness() const;

  /// The node whose `Add` is running, which is how a component's constructor knows it.
  static inline Node* constructing = nullptr;

  Node* parent;
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<Graphic*> graphics;
  RectTransform* rect = nullptr;

  Vec2 origin;
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  mutable Affine world;

  Vec2 positionBeforeStep;
  float rotationBeforeStep = 0;
  int64_t movedInStep = -1;
  int64_t jumpedInStep = -1;

  uint32_t generation = 0;
  Layer layer = 0;
  mutable bool worldStale = true;
  bool activeSelf = true;
  bool active = true;
  bool destroying = false;
  /// Something below it or of its own has changed since layout last passed it.
  bool layoutDirty = true;
};

/// One life of a pooled object. It tests false once the node has been switched off or on again, or destroyed:
///   const Life life(node);
///   co_await Delay(1);
///   if (!life) co_return;
class Life {
 public:
  explicit Life(Node& node) : node(node), generation(node.Generation()) {}
  explicit operator bool() const { return node && node->Generation() == generation; }

 private:
  Ref<Node> node;
  uint32_t generation;
};

}  // namespace velkaro
