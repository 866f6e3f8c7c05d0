#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// The current scene, and the objects that outlast it. A scene is a template whose root has no parent.
namespace velkaro::Scene {

Node& Root();
/// The parent of whatever survives a change of scene.
Node& Persistent();

/// The key of the current scene; empty before the first.
const std::string& Name();

/// Replaces the scene at the end of the frame; the last request of a frame wins. Throws at once for an unknown key.
void Load(std::string_view key);

/// The first active node of that name, in the scene or else among the persistent objects.
Node* Find(std::string_view name);

/// The scene's first component of that type.
template <class T>
T* FindComponent() {
  return Root().FindInChildren<T>();
}

}  // namespace velkaro::Scene
