/*
 * Reveals a label's text at a steady rate by raising its count of visible characters. The
 * component picks its text on enabling and hands it to `TypeText`, keeping the tween so that it
 * can restart.
 */
#include "game/widgets/TextTypeAnimation.h"

#include "game/model/rules/Term.h"

namespace velkaro {

Tween TypeText(Label& label, std::string_view text, float charactersPerSecond) {
  label.SetText(text);
  label.visibleCharacters = 0;
  const float count = label.CharacterCount();
  const auto reveal = [&label, count](float typed) {
    // At the full count the limit is removed altogether rather than left at a number.
    label.visibleCharacters = typed < count ? std::optional(static_cast<int>(typed)) : std::nullopt;
  };
  // Thirty characters at 15 a second take 2 seconds; linear easing keeps the rate even.
  return tween::Value(label, 0, count, count / charactersPerSecond, reveal).Eased(Ease::Linear);
}

void TextTypeAnimation::OnEnable() {
  str = term.empty() ? node.Get<Label>().Text() : Term(term);
  Type();
}

void TextTypeAnimation::Type() {
  // Two tweens would otherwise write the same count in turn.
  typeTween.Kill();
  typeTween = TypeText(node.Get<Label>(), str, duration).Delayed(delay);
}

}  // namespace velkaro
