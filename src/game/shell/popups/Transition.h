#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// "PageTransition": the cover behind which scenes change. Each action replaces the one before, and runs once.
class Transition final : public Component {
 public:
  void SetOnFadeInListener(Action done) { fadeInDone = std::move(done); }
  void SetOnFadeOutListener(Action done) { fadeOutDone = std::move(done); }
  void Show();
  void Hide();

  /// The ends of the clips "Show" and "Hide".
  void FadeInDone();
  void FadeOutDone();

 private:
  Action fadeInDone;
  Action fadeOutDone;
};

}  // namespace velkaro
