/*
 * Makes the instance first and notes its key after, so a throwing key stays out.
 */
#include "game/shell/CacheManager.h"

#include "engine/scene/Template.h"

namespace velkaro {

Node& CacheManager::Get(std::string_view key, Node* parent) {
  Node& instance = Instantiate(key, parent ? *parent : Scene::Root());
  defaultTemplatePool.emplace(key);
  return instance;
}

}  // namespace velkaro
