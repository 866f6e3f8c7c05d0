#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/tween/Tween.h"

namespace velkaro {

/// Sets a label's text and reveals it letter by letter, on game time. Tags stay whole and no letter moves.
Tween TypeText(Label& label, std::string_view text, float charactersPerSecond);

/// Types its node's text, or that of a term, each time it is activated.
class TextTypeAnimation : public Component {
 public:
  explicit TextTypeAnimation(float charactersPerSecond, float delay = 0, std::string term = {})
      : delay(delay), duration(charactersPerSecond), term(std::move(term)) {}

  float delay;
  /// In characters a second.
  float duration;
  std::string str;

  /// Types `str` again from its beginning.
  void Type();

 private:
  void OnEnable() override;

  std::string term;
  Tween typeTween;
};

}  // namespace velkaro
