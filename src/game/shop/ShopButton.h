#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

/// The "NEW" mark on the lobby's shop button, there from the first check that finds a package the shop page has never
/// shown. Its red dot is the menu checker's.
class ShopButton final : public Component {
 public:
  static ui::Element Describe();

  void Check();

  Ref<Node> newProductObj;

 private:
  void Start() override;
};

}  // namespace velkaro
