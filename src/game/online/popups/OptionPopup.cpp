/*
 * Lays out the settings dialog and ties each control to the place where its setting is kept. The
 * builder binds the controls to the popup's refs, and Awake relies on that: it first shows the
 * current values and then attaches the listeners. Sound goes through SoundManager, vibration
 * through the preferences and the haptics, and language through Language::Choose.
 */
#include "game/online/popups/OptionPopup.h"

#include <algorithm>

#include "engine/ui/Dropdown.h"
#include "game/shell/Language.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"
#include "game/widgets/ToggleController.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr const char* kVibrationKey = "vibe_on";
constexpr auto& lngList = Localization::kLanguages;

const std::string& CurrentLanguage() { return Platform::Get().GetLocalization().Language(); }

// The stored number is what SetUpSwitches reads when the popup next opens, while the haptics flag
// applies the change at once.
void SetVibration(bool isOn) {
  Prefs().SetInt(kVibrationKey, isOn ? 1 : 0);
  Platform::Get().GetHaptics().isEnabled = isOn;
}

ui::Element Setting(std::string_view icon, std::string_view term, ui::Element control) {
  return theme::Well(ui::Row({.gap = 16}, theme::Icon(icon, 56), theme::Text(Term(term), Style::CardLabel),
                             ui::Spacer(), std::move(control))
                         .Height(76));
}

void BuildOptionPopup(Node& root) {
  auto& popup = root.Add<OptionPopup>();
  // The order must match Localization::kLanguages, because the chosen index is looked up there
  // directly. The names do not pass through Term, so they read the same in every language.
  const std::vector<std::string> languages{"English", "한국어", "日本語", "繁體中文", "Русский"};
  const ui::Element cloudSave = ui::Row({.gap = 14}, theme::Icon("Cloud", 56),
                                        theme::Text(Term("Popup/Popup_SaveData_Head_Title"), Style::Heading));
  theme::Dialog(
      root, Term("Popup/PopupOption_Title"),
      ui::Column(
          {.gap = 14, .align = Align::Stretch},
          Setting("Music", "Popup/PopupOption_Music", theme::Switch("Toggle_Bgm").Bind(popup.bgmToggle)),
          Setting("Sound", "Popup/PopupOption_Sound", theme::Switch("Toggle_Sfx").Bind(popup.sfxToggle)),
          Setting("Vibration", "Popup/PopupOption_Vibration", theme::Switch("Toggle_Vibe").Bind(popup.vibeToggle)),
          Setting("Globe", "Popup/PopupOption_Language",
                  theme::Dropdown("Btn_Language", languages).Width(250).Bind(popup.lngDropdown)),
          theme::Button("Btn_CloudSave", cloudSave, theme::Hue::Violet)
              .Margin({.top = 10})
              .OnTap(popup, &OptionPopup::OnClickSave),
          theme::Text(Term("Popup/PopupOption_Version", Platform::Get().GetDevice().appVersion), Style::CardNote)));
}

const Template kOptionPopup{"PopupOption", BuildOptionPopup};

}  // namespace

void OptionPopup::Awake() {
  RootPopup::Awake();
  SetUpSwitches();
  SetUpLanguage();
}

void OptionPopup::SetUpSwitches() {
  bgmToggle->Init(SoundManager::Instance().IsBgmOn());
  sfxToggle->Init(SoundManager::Instance().IsSfxOn());
  // Vibration counts as on until the player has chosen, because a missing key reads as 1.
  vibeToggle->Init(Prefs().GetInt(kVibrationKey, 1) == 1);
  // The listeners come after the Init calls, so showing the stored state cannot trigger them and
  // write the settings back.
  bgmToggle->setToggleListener([](bool isOn) { SoundManager::Instance().SetBgmOn(isOn); });
  sfxToggle->setToggleListener([](bool isOn) { SoundManager::Instance().SetSfxOn(isOn); });
  vibeToggle->setToggleListener(SetVibration);
}

void OptionPopup::SetUpLanguage() {
  // The distance from the start of the list is the dropdown's index: the third language gives 2.
  // It is set before the listener is added, so opening the popup chooses no language.
  lngDropdown->SetValue(static_cast<int>(std::ranges::find(lngList, CurrentLanguage()) - lngList.begin()));
  // at() throws on an index outside the list, as when the dropdown offers more names than there
  // are languages.
  lngDropdown->onValueChanged.Add([](int index) { Language::Choose(lngList.at(index)); });
}

void OptionPopup::OnClickSave() { PopupManager::Instance().ShowSaveData(); }

}  // namespace velkaro
