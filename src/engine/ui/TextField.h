#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/scene/Signal.h"
#include "engine/ui/PointerTarget.h"

namespace velkaro {

/// A one-line box that takes typed text. A tap gives it the focus, which brings up the system's text input (and the
/// on-screen keyboard where there is one); a press anywhere else, or its going away, ends it. Text being composed, as
/// Korean, Japanese and Chinese are, shows after the caret until it is finished. The text is shown exactly as typed:
/// no tag in it reaches the label's rich text.
class TextField : public PointerTarget {
 public:
  /// In characters (code points); what comes past it is dropped. Pasting counts as typing.
  int maxLength = 16;
  Ref<Label> textLabel;
  /// Shown while the field is empty and has nothing in composition.
  Ref<Label> placeholder;
  Ref<Node> caret;
  /// "RRGGBB", for the text in composition.
  std::string compositionColor = "3A7BD5";
  /// After every change of the text itself.
  Signal<> onChanged;

  const std::string& Text() const { return text; }
  /// Replaces the text, cut to `maxLength`, without telling `onChanged`.
  void SetText(std::string_view value);
  bool IsFocused() const;
  void Focus();
  void Blur();

  /// What typed text may hold: its control characters dropped, and cut to `maxLength` characters past `before`.
  static std::u32string Admit(std::u32string_view typed, size_t before, int maxLength);

 private:
  void Awake() override;
  void OnDisable() override { Blur(); }
  void OnDestroy() override { Blur(); }
  void Update() override;
  void OnRelease(bool isTap) override;

  void OnText(const std::string& typed);
  void OnCompose(const std::string& composing);
  void OnErase();
  void OnPressAnywhere(Vec2 point);
  void Show();

  std::u32string text32;
  std::string text;
  std::string composition;
  float blink = 0;
};

}  // namespace velkaro
