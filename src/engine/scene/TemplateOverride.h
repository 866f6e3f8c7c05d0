#pragma once

#include "engine/scene/Template.h"

namespace velkaro {

/// Builds a registered template another way for as long as it lives, which lets a test make one fail.
class TemplateOverride {
 public:
  /// Throws for an unknown key.
  TemplateOverride(std::string_view key, Template::Builder build);
  ~TemplateOverride() { registered = std::move(original); }

  TemplateOverride(const TemplateOverride&) = delete;
  TemplateOverride& operator=(const TemplateOverride&) = delete;

 private:
  Template::Builder& registered;
  Template::Builder original;
};

}  // namespace velkaro
