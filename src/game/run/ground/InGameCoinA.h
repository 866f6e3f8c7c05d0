#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// A pooled coin that leaps out of a broken row. It is only for show: the row pays.
class InGameCoinA final : public Component {
 public:
  /// Activates it.
  void Drop(Vec2 position);
};

}  // namespace velkaro
