#pragma once

#include "engine/render/Graphic.h"

namespace velkaro {

/// Makes a node and everything below it sort as one thing of this `order`. Their own orders count only among them.
class SortingGroup : public Graphic {
 public:
  explicit SortingGroup(int groupOrder = 0) : Graphic(Role::SortingGroup) { order = groupOrder; }
};

}  // namespace velkaro
