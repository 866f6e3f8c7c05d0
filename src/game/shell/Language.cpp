/*
 * Switches the language of texts that are already on screen. Choose changes the platform's
 * language and has Apply set the font to match. Then it walks the scene's root and the persistent
 * one, translating labels from the text they show and calling the live refreshers.
 */
#include "game/shell/Language.h"

#include "base/Text.h"
#include "engine/render/Label.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"

namespace velkaro::Language {
namespace {

/// A text that a term made, or else one whose lines are such texts and others, such as a name over a count.
std::optional<std::string> TranslateText(Localization& texts, std::string_view shown) {
  if (auto translated = texts.Translate(shown)) return translated;
  if (shown.find('\n') == std::string_view::npos) return std::nullopt;
  bool anyLine = false;
  std::vector<std::string> lines = Text::Split(shown, '\n');
  for (std::string& line : lines) {
    if (const auto translated = texts.Translate(line)) {
      line = *translated;
      anyLine = true;
    }
  }
  // Without a single known line the label stays untouched.
  if (!anyLine) return std::nullopt;
  std::string joined = lines.front();
  for (size_t i = 1; i < lines.size(); ++i) joined += "\n" + lines[i];
  return joined;
}

void Translate(Node& root, Localization& texts) {
  for (Label* label : root.AllInChildren<Label>()) {
    if (const auto translated = TranslateText(texts, label->Text())) label->SetText(*translated);
  }
}

}  // namespace

void Apply() { Font::Shared().SetLanguage(Platform::Get().GetLocalization().Language()); }

void Choose(std::string_view code) {
  // Taken before the change and used after it, so ChooseLanguage has to alter this same object.
  Localization& texts = Platform::Get().GetLocalization();
  if (code == texts.Language()) return;
  Platform::Get().ChooseLanguage(std::string(code));
  Apply();
  for (Node* root : {&Scene::Root(), &Scene::Persistent()}) {
    Translate(*root, texts);
    // Refreshers run after the labels under the same root, so the text they set is the one that
    // stays.
    for (LanguageRefresh* follower : root->AllInChildren<LanguageRefresh>()) {
      if (follower->IsLive()) Attempt("Language", follower->refresh);
    }
  }
}

}  // namespace velkaro::Language
