/*
 * Edits a single run of text from shared input events, which count only while this field holds the
 * text focus. Edits change the code points in `text32` first, then encode them again into `text`,
 * so the two must change together. Show then rebuilds the label, placeholder and caret from `text`
 * and the composition, which stays out of `text` until it arrives through OnText.
 */
#include "engine/ui/TextField.h"

#include "base/Text.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace velkaro {
namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretGap = 4;

/// The rich text of the field's label: a "<" of the player's is drawn as a full-width one, which opens no tag.
std::string Inert(std::string_view typed) { return Text::ReplaceAll(typed, "<", "\uFF1C"); }

}  // namespace

// Drops control characters, line breaks included, and U+FFFD before counting, so they use up no
// room. With `maxLength` 10 and `before` 8, five good characters are cut to the first two.
std::u32string TextField::Admit(std::u32string_view typed, size_t before, int maxLength) {
  std::u32string admitted;
  for (const char32_t code : typed) {
    const bool isControl = code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0xfffd;
    if (!isControl) admitted += code;
  }
  const size_t room = before >= static_cast<size_t>(std::max(maxLength, 0)) ? 0 : maxLength - before;
  if (admitted.size() > room) admitted.resize(room);
  return admitted;
}

void TextField::Awake() {
  Input& input = Input::Get();
  input.onText.Add(*this, &TextField::OnText);
  input.onCompose.Add(*this, &TextField::OnCompose);
  input.onErase.Add(*this, &TextField::OnErase);
  input.onPress.Add(*this, &TextField::OnPressAnywhere);
  Show();
}

void TextField::SetText(std::string_view value) {
  // Replaces the whole text, hence 0 for `before`. `onChanged` stays silent here, unlike on
  // typing.
  text32 = Admit(Text::DecodeUtf8(value), 0, maxLength);
  text = Text::EncodeUtf8(text32);
  Show();
}

bool TextField::IsFocused() const { return Input::Get().HasTextFocus(this); }

void TextField::Focus() {
  const Rect local = node.GetRect() ? node.GetRect()->LocalRect() : Rect{};
  const Vec2 a = Screen::CanvasToWindow(node.World().Point(local.min));
  const Vec2 b = Screen::CanvasToWindow(node.World().Point(local.max));
  // The corners are sorted again because the conversion may turn an axis over.
  Input::Get().FocusText(this, {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
  blink = 0;
  Show();
}

void TextField::Blur() {
  if (!Input::Exists()) return;
  Input::Get().BlurText(this);
  composition.clear();
  if (textLabel) Show();
}

void TextField::OnRelease(bool isTap) {
  if (isTap) Focus();
}

void TextField::OnPressAnywhere(Vec2 point) {
  if (IsFocused() && !Contains(Screen::WindowToCanvas(point))) Blur();
}

void TextField::OnText(const std::string& typed) {
  if (!IsFocused()) return;
  composition.clear();
  const std::u32string admitted = Admit(Text::DecodeUtf8(typed), text32.size(), maxLength);
  // A full field admits nothing and emits nothing, but Show must still run to remove the cleared
  // composition.
  if (!admitted.empty()) {
    text32 += admitted;
    text = Text::EncodeUtf8(text32);
    onChanged.Emit();
  }
  Show();
}

void TextField::OnCompose(const std::string& composing) {
  if (!IsFocused()) return;
  composition = composing;
  Show();
}

void TextField::OnErase() {
  // While a syllable is being composed, the system's input takes the key back itself.
  if (!IsFocused() || !composition.empty() || text32.empty()) return;
  // Removes one code point, so a character joined from several goes piece by piece.
  text32.pop_back();
  text = Text::EncodeUtf8(text32);
  onChanged.Emit();
  Show();
}

void TextField::Update() {
  if (!caret) return;
  if (!IsFocused()) {
    caret->SetActive(false);
    return;
  }
  blink += Time::RealDelta();
  // Shown for the first half of each second: `blink` 1.2 leaves 0.2, shown; 1.7 leaves 0.7,
  // hidden.
  caret->SetActive(std::fmod(blink, 2 * kBlinkSeconds) < kBlinkSeconds);
}

void TextField::Show() {
  if (!textLabel) return;
  std::string shown = Inert(text);
  if (!composition.empty()) shown += fmt::format("<color=#{}>{}</color>", compositionColor, Inert(composition));
  textLabel->SetText(shown);
  if (placeholder) placeholder->node.SetActive(text.empty() && composition.empty());
  if (caret) {
    // Measured after SetText, so the width includes the composition.
    const float width = text.empty() && composition.empty() ? 0 : textLabel->PreferredSize().x;
    caret->SetLocalPosition({width + kCaretGap, 0});
  }
}

}  // namespace velkaro
