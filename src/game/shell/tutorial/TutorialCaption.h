#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace velkaro {

/// What a tutorial says while it points at this node.
class TutorialCaption final : public Component {
 public:
  explicit TutorialCaption(std::string text) : text(std::move(text)) {}

  const std::string text;
};

}  // namespace velkaro
