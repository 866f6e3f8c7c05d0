#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Element.h"
#include "game/lobby/ClearReward.h"

namespace velkaro {

/// Shows a level's chest, which glows and hops while it waits to be claimed, and opens when it is.
class ChestView final : public Component {
 public:
  /// How long the opening takes: a shake, the lid, the glow.
  static constexpr float kOpeningSeconds = 1.1f;

  static ui::Element Describe(float size);

  void Show(const ClearReward& reward);
  /// Plays the opening, in real time. It needs nobody to wait for it.
  void Open();
  /// From the opening's clip.
  void ThrowLidOpen();

 private:
  void Awake() override;

  Ref<Node> normalBoxObj;
  Ref<Node> specialBoxObj;
  Ref<Node> legendBoxObj;
  Ref<Node> box;
  ClearReward::Chest kind = ClearReward::Chest::Normal;
  Ref<Node> glow;
  Ref<Animator> animator;
};

}  // namespace velkaro
