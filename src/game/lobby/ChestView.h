#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Element.h"
#include "game/lobby/ClearReward.h"

namespace velkaro {

/// Shows a level's chest, which glows and hops while it waits to be claimed.
class ChestView final : public Component {
 public:
  static ui::Element Describe(float size);

  void Show(const ClearReward& reward);

 private:
  Ref<Node> normalBoxObj;
  Ref<Node> specialBoxObj;
  Ref<Node> legendBoxObj;
  Ref<Node> glow;
  Ref<Animator> animator;
};

}  // namespace velkaro
