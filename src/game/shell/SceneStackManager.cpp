/*
 * Loads first and changes the stack only afterwards, so a scene name that throws leaves it as it
 * was, and PopScene's string still exists when it is passed.
 */
#include "game/shell/SceneStackManager.h"

#include <stdexcept>

#include "base/Log.h"

namespace velkaro {

void SceneStackManager::PushScene(std::string_view sceneName, bool push) {
  Scene::Load(sceneName);
  if (!push) return;
  sceneStack.emplace_back(sceneName);
  Log::Info("{} is save pushed", sceneName);
}

void SceneStackManager::PopScene() {
  if (sceneStack.empty()) throw std::logic_error("There is no scene to go back to");
  Scene::Load(sceneStack.back());
  sceneStack.pop_back();
}

}  // namespace velkaro
