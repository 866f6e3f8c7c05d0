#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

struct StoreData;

/// A piece of the shop that sells one product inside another feature's screen, which instantiates it by key.
class StoreOffer : public Component {
 public:
  /// `refreshAction` runs after a purchase.
  virtual void SetData(const StoreData& data, Action refreshAction) = 0;
};

}  // namespace velkaro
