#pragma once

#include <vector>

#include "engine/Current.h"
#include "engine/tween/TweenState.h"

namespace velkaro {

/// Advances every tween that is not a step of a sequence, oldest first.
class TweenPlayer : public Current<TweenPlayer> {
 public:
  Tween Play(std::shared_ptr<TweenState> tween);
  /// Advances the tweens of the fixed step inside one, and the others outside.
  void Advance();

  std::vector<Tween> TweensOf(const Object& target) const;
  int TweenCount() const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace velkaro
