#pragma once

#include <array>
#include <optional>

#include "engine/Current.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace velkaro {

/// Owns all nodes and runs their components' hooks. The game reaches it through Scene.h and Template.h.
class SceneGraph : public Current<SceneGraph> {
 public:
  SceneGraph();
  ~SceneGraph();

  Node& SceneRoot() { return *scene; }
  Node& PersistentRoot() { return *persistent; }
  int NodeCount() const;

  void RequestScene(std::string key) { nextScene = std::move(key); }
  void BuildTogether(const std::function<void()>& build);

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunAnimations();
  void RunLateUpdates();
  void RunFinalUpdates();
  void NotifyPause(bool paused);
  void NotifyQuit();

  /// Carries out the destructions and the change of scene that the frame has asked for.
  void EndFrame();
  /// Destroys every node, running the hooks while the other systems still exist.
  void Clear();

  /// Emitted once a new scene has been built, before its first `Start`.
  Signal<> sceneLoaded;

 private:
  friend class Component;
  friend class Node;

  template <class Hook>
  static void Call(Component& component, Hook hook);
  template <class Hook>
  void RunTick(Component::Tick tick, Hook hook);
  template <class Hook>
  void Broadcast(Hook hook);

  void OnAdded(Component& component);
  /// Whether it stands as a `Singleton` makes itself: on a persistent node named after its class.
  bool IsManager(const Component& component) const;
  void OnLivenessChanged(Component& component);
  void Wake(const std::vector<Ref<Component>>& components);
  void DestroyPending();
  /// Destroys what the root holds now, and returns whether there was anything.
  bool Empty(Node& root);
  void Retire(Component& component, std::vector<Component*>& retired);
  void SwapScene(const std::string& key);

  std::unique_ptr<Node> persistent;
  std::unique_ptr<Node> scene;
  std::optional<std::string> nextScene;

  int buildDepth = 0;
  std::vector<Ref<Component>> asleep;
  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Ref<Component>>, Component::kTickCount> ticking;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
};

}  // namespace velkaro
