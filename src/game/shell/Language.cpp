#include "game/shell/Language.h"

#include "engine/render/Label.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"

namespace velkaro::Language {
namespace {

void Translate(Node& root, Localization& texts) {
  for (Label* label : root.AllInChildren<Label>()) {
    if (const auto translated = texts.Translate(label->Text())) label->SetText(*translated);
  }
}

}  // namespace

void Apply() { Font::Shared().SetLanguage(Platform::Get().GetLocalization().Language()); }

void Choose(std::string_view code) {
  Localization& texts = Platform::Get().GetLocalization();
  if (code == texts.Language()) return;
  Platform::Get().ChooseLanguage(std::string(code));
  Apply();
  Translate(Scene::Root(), texts);
  Translate(Scene::Persistent(), texts);
}

}  // namespace velkaro::Language
