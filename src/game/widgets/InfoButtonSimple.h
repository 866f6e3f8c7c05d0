#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace velkaro {

/// Makes its node's button open an alert with the text of a term: `theme::InfoButton`.
class InfoButtonSimple : public Component {
 public:
  explicit InfoButtonSimple(std::string key) : key(std::move(key)) {}

 private:
  void Start() override;

  std::string key;
};

}  // namespace velkaro
