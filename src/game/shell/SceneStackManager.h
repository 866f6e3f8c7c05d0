#pragma once

#include <string>
#include <vector>

#include "engine/scene/Singleton.h"

namespace velkaro {

inline constexpr const char* kSplashScene = "SplashScene";
inline constexpr const char* kLobbyScene = "LobbyScene";
inline constexpr const char* kInGameScene = "InGameScene";
inline constexpr const char* kAdventureScene = "AdventureScene";

/// Loads scenes by name, at the end of the frame, and remembers those entered. The top of the stack is the current one.
class SceneStackManager final : public Singleton<SceneStackManager> {
 public:
  /// Throws for an unknown scene.
  void PushScene(std::string_view sceneName, bool push = true);
  /// Takes the top scene off the stack and loads it anew. Throws when the stack is empty.
  void PopScene();
  bool IsEmpty() const { return sceneStack.empty(); }
  void Clear() { sceneStack.clear(); }

 private:
  std::vector<std::string> sceneStack;
};

}  // namespace velkaro
