#include "engine/tween/TweenPlayer.h"

#include "engine/Time.h"

#include <algorithm>

namespace velkaro {
namespace {

bool IsDriven(const TweenState& tween) { return tween.active && !tween.nested && tween.target; }

}  // namespace

Tween TweenPlayer::Play(std::shared_ptr<TweenState> tween) {
  if (!std::exchange(tween->listed, true)) tweens.push_back(tween);
  return Tween(std::move(tween));
}

void TweenPlayer::Advance() {
  const bool fixedStep = Time::InFixedStep();
  // Tweens started by a callback wait for the next pass.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.fixedStep != fixedStep || tween.paused || !IsDriven(tween)) continue;
    const float seconds = Time::Delta(tween.base);
    if (seconds <= 0) continue;
    // A tween that loops for ever is a flourish; one that ends is a motion to follow.
    if (tween.loops >= 0) Time::NoteMotion();
    if (!Attempt("Tween", [&] { tween.Seek(tween.elapsed + seconds); })) tween.active = false;
  }
  std::erase_if(tweens, [](const auto& tween) { return !(tween->listed = IsDriven(*tween)); });
}

std::vector<Tween> TweenPlayer::TweensOf(const Object& target) const {
  std::vector<Tween> found;
  for (const auto& tween : tweens) {
    if (tween->target == &target && IsDriven(*tween)) found.emplace_back(tween);
  }
  return found;
}

int TweenPlayer::TweenCount() const {
  return static_cast<int>(std::ranges::count_if(tweens, [](const auto& tween) { return IsDriven(*tween); }));
}

}  // namespace velkaro
