#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Element.h"

namespace velkaro {

/// A ring that runs out around a number, on real time.
class ContinueCountDown final : public Component {
 public:
  static constexpr int kSeconds = 8;

  static ui::Element Describe(ContinueCountDown& countDown);

  void SetOnCountDownEnd(Action callback) { onCountDownEnd = std::move(callback); }
  void Pause() { animator->speed = 0; }
  void Resume() { animator->speed = 1; }

 private:
  void OnCountDownEnd();

  Ref<Animator> animator;
  Action onCountDownEnd;
};

}  // namespace velkaro
