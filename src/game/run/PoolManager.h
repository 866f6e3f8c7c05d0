#pragma once

#include "game/run/SceneSingleton.h"

namespace velkaro {

/// Reuses the short-lived objects of a run. An object returns to the pool by being deactivated.
class PoolManager final : public SceneSingleton<PoolManager> {
 public:
  /// An inactive instance of the template, which the caller places and activates before asking for another. A new one
  /// is made under `parent` (the scene, when null); a reused one keeps its parent and whatever was done to it.
  Node& Get(std::string_view key, Node* parent = nullptr);
  template <class T>
  T& Get(std::string_view key, Node* parent = nullptr) {
    return Get(key, parent).template Get<T>();
  }

  /// `Get`, placed in the world and activated.
  Node& Spawn(std::string_view key, Vec2 position, Node* parent = nullptr);
  template <class T>
  T& Spawn(std::string_view key, Vec2 position, Node* parent = nullptr) {
    return Spawn(key, position, parent).template Get<T>();
  }

  /// Keeps `object` from being handed out for the next 100 ms, so that nobody mistakes its next life for this one.
  void SetDoNotUse(Node& object);

  /// Makes a first instance ahead of its use.
  void Load(std::string_view key);
  /// These forget instances, which stay in the scene.
  void Release(std::string_view key);
  void ReleaseAll() { defaultPool.clear(); }

 private:
  struct Rest {
    Ref<Node> object;
    double until;
  };

  bool IsFree(const Node& object) const;

  std::map<std::string, std::vector<Ref<Node>>, std::less<>> defaultPool;
  std::vector<Rest> resting;
};

/// Plays a pooled effect, which switches itself off, at a point of the world.
inline Node& PlayEffect(std::string_view key, Vec2 position) { return PoolManager::Instance().Spawn(key, position); }

}  // namespace velkaro
