/*
 * Keeps one map from key to builder function and turns its entries into nodes. Template
 * constructors fill the map, and every build goes through BuildTemplate, which looks up the
 * builder and runs it inside the scene graph's BuildTogether. An override swaps the stored
 * function in place, so builds under that key use it until the override is destroyed.
 */
#include "engine/scene/Template.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/scene/SceneGraph.h"
#include "engine/scene/TemplateOverride.h"

namespace velkaro {
namespace {

using Registry = std::map<std::string, Template::Builder, std::less<>>;

// Made on the first call, so a static Template in another source file finds the map ready whatever
// the order of initialisation.
Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

// The reference survives later registrations, because a std::map never moves its entries.
// TemplateOverride depends on that.
Template::Builder& BuilderOf(std::string_view key) {
  RequireTemplate(key);
  return GetRegistry().find(key)->second;
}

}  // namespace

Template::Template(std::string key, Builder build) {
  // The key is copied, not moved, so that the message below can still print it.
  if (GetRegistry().try_emplace(key, std::move(build)).second) return;
  // This runs before main, where nothing could catch an exception.
  std::fprintf(stderr, "Two templates share the key \"%s\"\n", key.c_str());
  std::abort();
}

TemplateOverride::TemplateOverride(std::string_view key, Template::Builder build)
    : registered(BuilderOf(key)), original(std::exchange(registered, std::move(build))) {}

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
  // Checked before the child is added, so an unknown key leaves the parent untouched.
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
  BuildTogether([&root, &build = BuilderOf(key)] { build(root); });
}

void BuildTogether(const std::function<void()>& build) { SceneGraph::Get().BuildTogether(build); }

}  // namespace velkaro
