#include "engine/scene/Template.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/scene/SceneGraph.h"

namespace velkaro {
namespace {

using Registry = std::map<std::string, Template::Builder, std::less<>>;

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Template::Template(std::string key, Builder build) {
  if (GetRegistry().try_emplace(key, std::move(build)).second) return;
  // This runs before main, where nothing could catch an exception.
  std::fprintf(stderr, "Two templates share the key \"%s\"\n", key.c_str());
  std::abort();
}

bool HasTemplate(std::string_view key) { return GetRegistry().contains(key); }

void RequireTemplate(std::string_view key) {
  if (!HasTemplate(key)) throw std::runtime_error("There is no template \"" + std::string(key) + '"');
}

std::vector<std::string> TemplateKeys() {
  std::vector<std::string> keys;
  for (const auto& [key, build] : GetRegistry()) keys.push_back(key);
  return keys;
}

Node& Instantiate(std::string_view key, Node& parent) {
  RequireTemplate(key);
  Node& root = parent.AddChild(std::string(key));
  try {
    BuildTemplate(key, root);
  } catch (...) {
    root.SetActive(false);
    root.Destroy();
    throw;
  }
  return root;
}

Node& Instantiate(std::string_view key) { return Instantiate(key, SceneGraph::Get().SceneRoot()); }

void BuildTemplate(std::string_view key, Node& root) {
  RequireTemplate(key);
  BuildTogether([&] { GetRegistry().find(key)->second(root); });
}

void BuildTogether(const std::function<void()>& build) { SceneGraph::Get().BuildTogether(build); }

}  // namespace velkaro
