/*
 * Hands out pooled nodes by template key, making a new one only when none in the key's list is
 * free. Get searches that list, Spawn also places and activates the result, and SetDoNotUse rests
 * an object, which IsFree then respects.
 */
#include "game/run/PoolManager.h"

#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace velkaro {
namespace {

constexpr double kRestSeconds = 0.1;

}  // namespace

Node& PoolManager::Get(std::string_view key, Node* parent) {
  if (const auto list = defaultPool.find(key); list != defaultPool.end()) {
    for (const Ref<Node>& object : list->second) {
      if (object && IsFree(*object)) return *object;
    }
  }

  // Switched off before its hooks run, so that a new object meets the same hooks as a reused one.
  Ref<Node> made;
  BuildTogether([&] {
    made = Instantiate(key, parent ? *parent : Scene::Root());
    made->SetActive(false);
  });
  defaultPool[std::string(key)].push_back(made);
  return *made;
}

Node& PoolManager::Spawn(std::string_view key, Vec2 position, Node* parent) {
  Node& object = Get(key, parent);
  // Placed first, so that whatever runs on activation finds the object at its new position.
  object.SetPosition(position);
  object.SetActive(true);
  return object;
}

void PoolManager::SetDoNotUse(Node& object) {
  // Lapsed rests are removed only here, so IsFree has to compare the time as well.
  std::erase_if(resting, [](const Rest& rest) { return rest.until <= Time::Now(); });
  resting.push_back({object, Time::Now() + kRestSeconds});
}

void PoolManager::Load(std::string_view key) {
  if (!key.empty() && !defaultPool.contains(key)) Get(key);
}

void PoolManager::Release(std::string_view key) { defaultPool.erase(std::string(key)); }

bool PoolManager::IsFree(const Node& object) const {
  return !object.IsActiveSelf() && !object.IsDestroying() && std::ranges::none_of(resting, [&](const Rest& rest) {
    return rest.object == &object && rest.until > Time::Now();
  });
}

}  // namespace velkaro
