/*
 * Gives access to the current scene by way of `SceneGraph`, and looks up nodes by name among those
 * that are switched on.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneGraph.h"
#include "engine/scene/Template.h"

namespace velkaro::Scene {
namespace {

Node* FindActive(Node& node, std::string_view name) {
  // A node that is switched off hides everything below it too.
  if (!node.IsActiveSelf()) return nullptr;
  if (node.name == name) return &node;
  for (Node* child : node.Children()) {
    if (Node* found = FindActive(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Node& Root() { return SceneGraph::Get().SceneRoot(); }
Node& Persistent() { return SceneGraph::Get().PersistentRoot(); }
const std::string& Name() { return Root().name; }

void Load(std::string_view key) {
  // Checked now, so that a bad key fails in the caller while the old scene still stands.
  RequireTemplate(key);
  SceneGraph::Get().RequestScene(std::string(key));
}

Node* Find(std::string_view name) {
  Node* found = FindActive(Root(), name);
  return found ? found : FindActive(Persistent(), name);
}

}  // namespace velkaro::Scene
