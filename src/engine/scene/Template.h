#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace velkaro {

/// Registers the function that builds a scene, a popup or a run object under its asset key. Declared beside the
/// component, in an anonymous namespace:
///   const Template kBoard{"Board", BuildBoard};
/// The function is handed an empty node named after the key. No hook runs until it returns, so it may add a component
/// first and fill in its references afterwards.
class Template {
 public:
  using Builder = std::function<void(Node& root)>;

  Template(std::string key, Builder build);
};

bool HasTemplate(std::string_view key);
/// Throws for an unknown key.
void RequireTemplate(std::string_view key);
/// In alphabetical order.
std::vector<std::string> TemplateKeys();

/// Builds a template under `parent` and runs its `Awake` and `OnEnable` hooks. Throws for an unknown key or when the
/// builder throws, and then leaves nothing behind.
Node& Instantiate(std::string_view key, Node& parent);
/// The same, directly under the current scene.
Node& Instantiate(std::string_view key);

/// Instantiates and returns the root's component of that type.
template <class T, class... Parent>
T& Instantiate(std::string_view key, Parent&... parent) {
  return Instantiate(key, parent...).template Get<T>();
}

/// Builds a template into a node that is already there.
void BuildTemplate(std::string_view key, Node& root);

/// Runs `build` as a template is run: the components that it adds wake only when it has returned.
void BuildTogether(const std::function<void()>& build);

}  // namespace velkaro
