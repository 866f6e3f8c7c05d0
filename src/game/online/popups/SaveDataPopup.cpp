/*
 * Shows either a login button or the cloud-save controls, and runs saving, loading and deletion
 * against the cloud. CheckLogin picks the layout from the login state, so whatever signs the
 * player in or out calls it afterwards. Save and load first ask for the date of the cloud's copy
 * and put it in a question, and the real work starts on the player's consent. A finished download
 * leads to EnterLoadedGame, which restarts play from the lobby.
 */
#include "game/online/popups/SaveDataPopup.h"

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/ScriptLocalization.h"
#include "game/online/WhileLoading.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/online/cloud/HvPlatformLoginProp.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/dialogs/AlertPopup.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

namespace Texts = ScriptLocalization::Popup;
using theme::Hue;
using theme::Style;

constexpr const char* kPermissionAskedKey = "is_request_notification_permission";

PopupManager& Popups() { return PopupManager::Instance(); }
FirebaseManager& Cloud() { return FirebaseManager::Instance(); }

// The date comes in as ticks and replaces "{date}" in the translated question, coloured red. A
// translation that lacks the placeholder is shown without a date.
void Confirm(const std::string& question, int64_t saveDate, Action onConfirm) {
  const std::string date = fmt::format("<color=#FF5A5A>{}</color>", DateTime::FromTicks(saveDate).Format());
  Popups().ShowAlert(Text::ReplaceAll(question, "{date}", date), std::move(onConfirm), false);
}

void OpenAppSettings() { Platform::Get().GetNotifications().OpenSystemSettings(); }

/// A player who comes from another device has skipped the quest that asks for this.
void CheckNotification() {
  Notifications& notifications = Platform::Get().GetNotifications();
  if (notifications.IsPermitted()) return;
  // A player who was asked before is pointed to the system settings instead of being asked again.
  if (Prefs().GetInt(kPermissionAskedKey) == 1) {
    Popups().ShowAlert(Texts::Popup_Push_Setting(), OpenAppSettings, false);
  } else {
    notifications.RequestPermission({});
    // Marked as soon as the request is made, without waiting for the answer, so a refusal also
    // counts as asked.
    Prefs().SetInt(kPermissionAskedKey, 1);
  }
}

void EnterLoadedGame() try {
  // Saving comes back on however this scope is left. If Load throws, the guard has already run by
  // the time the handler shows the error, because locals of a function's try block are destroyed
  // first.
  const ScopeGuard resumeSaving{[] { GameRoot::UDS().saveEnable = true; }};
  Popups().CloseAllPopup();
  // The data must be loaded before the lobby is pushed, or the lobby would start from the old
  // game.
  GameRoot::UDS().Load();
  SceneStackManager::Instance().Clear();
  SceneStackManager::Instance().PushScene(kLobbyScene);
  CheckNotification();
} catch (const std::exception& error) {
  Popups().ShowAlert(error.what());
}

Task<> Save() {
  // Replacing without a check is right here because OnClickSave calls this only once the player
  // has agreed to lose the copy, or when there was none.
  const bool succeeded = co_await WhileLoading(Cloud().UploadUserData(FirebaseManager::Replace::Always));
  Popups().ShowAlert(succeeded ? Texts::Popup_SaveData_Save_Complete() : Texts::Popup_SaveData_Save_Fail());
}

Task<> Load() {
  if (co_await WhileLoading(Cloud().DownLoadData())) {
    // On closing rather than on the button, since saving stays off until this has run.
    Popups().ShowAlert(Texts::Popup_SaveData_Load_Complete()).SetOnWillCloseListener(EnterLoadedGame);
  } else {
    Popups().ShowAlert(Texts::Popup_SaveData_Load_Fail());
  }
}

Task<> Delete(Ref<SaveDataPopup> popup) {
  const bool succeeded = co_await WhileLoading(Cloud().DeleteData());
  // Runs whether or not the deletion succeeded, so the popup returns to its login layout in both
  // cases.
  HvPlatformLoginProp::Get().Logout();
  if (popup) popup->CheckLogin();
  Popups().ShowAlert(succeeded ? Texts::Popup_SaveData_Delete_Complete() : Term("Popup/Popup_SaveData_Delete_Fail"));
}

/// The button is as wide as its word needs, so that it reads at the size of the buttons below; the words beside it
/// take what is left.
ui::Element Transfer(float arrowAngle, std::string description, ui::Element button) {
  // The icon points up, so an angle of 0 stands for saving to the cloud and 180 turns it down for
  // loading.
  return theme::Well(ui::Row({.gap = 12}, theme::Icon("Up", 52).Rotate(arrowAngle),
                             theme::Text(std::move(description), Style::CardNote).AlignText(TextAlign::Left).Flex(),
                             button.MinSize(160, 92)));
}

ui::Element SignedOutLayout(SaveDataPopup& popup) {
  return ui::Column({.gap = 24}, theme::Text(Texts::Popup_SaveData_LoginRoot_Desc(), Style::CardBody),
                    theme::Button("Btn_Login", Term("Popup/Popup_SaveData_Login"), Hue::Gold)
                        .Width(340)
                        .OnTap(popup, &SaveDataPopup::OnClickGoogleLogin));
}

ui::Element SignedInLayout(SaveDataPopup& popup) {
  return ui::Column(
      {.gap = 14, .align = Align::Stretch}, theme::Text(Style::CardNote).Bind(popup.userIdText),
      Transfer(0, Texts::Popup_SaveData_SaveSection_Desc(),
               theme::Button("Btn_Save", Term("Popup/Popup_SaveData_Save")).OnTap(SaveDataPopup::OnClickSave)),
      Transfer(
          180, Texts::Popup_SaveData_LoadSection_Desc(),
          theme::Button("Btn_Load", Term("Popup/Popup_SaveData_Load"), Hue::Gold).OnTap(SaveDataPopup::OnClickLoad)),
      ui::Row({.gap = 20},
              theme::Button("Btn_Logout", Term("Popup/Popup_SaveData_Logout"), Hue::Violet)
                  .OnTap(popup, &SaveDataPopup::OnClickLogOut),
              theme::Button("Btn_Delete", Term("Popup/Popup_SaveData_Delete"), Hue::Red)
                  .OnTap(popup, &SaveDataPopup::OnClickAccountDelete))
          .Margin({.top = 10}));
}

void BuildSaveDataPopup(Node& root) {
  auto& popup = root.Add<SaveDataPopup>();
  // Both layouts are built and bound at once; CheckLogin then shows one and hides the other.
  theme::Dialog(root, Texts::Popup_SaveData_Head_Title(),
                ui::Column({.gap = 14}, theme::Bob(ui::Image("Online/Cloud")),
                           SignedOutLayout(popup).FillWidth().Bind(popup.loginLayout),
                           SignedInLayout(popup).FillWidth().Bind(popup.userDataLayout)),
                {.width = 690});
}

const Template kSaveDataPopup{"PopupSaveData", BuildSaveDataPopup};

}  // namespace

void SaveDataPopup::Awake() {
  RootPopup::Awake();
  CheckLogin();
}

void SaveDataPopup::CheckLogin() {
  const HvPlatformLoginProp& login = HvPlatformLoginProp::Get();
  // Both parts are needed. IsLogin without a user means that the cloud gave no session, and a user
  // without IsLogin is one that Init read before the device's account was identified. The login
  // button is shown for both.
  const bool isSignedIn = login.IsLogin && login.fUser;
  if (isSignedIn) userIdText->SetText(Term("Popup/SaveData_User_Id", login.fUser->userId));
  loginLayout->SetActive(!isSignedIn);
  userDataLayout->SetActive(isSignedIn);
}

Task<> SaveDataPopup::OnClickGoogleLogin() {
  const Completion<bool> signedIn;
  // Login answers through a callback, which the Completion turns into something to await. It calls
  // back only for Google; with another type the wait below would never end.
  HvPlatformLoginProp::Get().Login(HvPlatformLoginProp::LoginPlatformType::Google,
                                   [signedIn](bool isSignedIn) { signedIn.Set(isSignedIn); });
  if (!co_await WhileLoading(signedIn.Result())) {
    Popups().ShowAlert(Term("Popup/Popup_SaveData_Login_Fail"));
  }
  // Called after a failure too, since a failed attempt can still have changed IsLogin or fUser.
  CheckLogin();
}

void SaveDataPopup::OnClickLogOut() {
  HvPlatformLoginProp::Get().Logout();
  CheckLogin();
}

void SaveDataPopup::OnClickAccountDelete() {
  if (!HvPlatformLoginProp::Get().IsSignedIn()) return;
  // The callback holds a Ref and not a bare pointer, as the popup may be gone by the time the
  // deletion finishes.
  Popups().ShowAlert(Texts::Popup_SaveData_Delete_Confirm(), [popup = Ref(*this)] { Delete(popup); }, false);
}

Task<> SaveDataPopup::OnClickSave() {
  const std::optional<int64_t> saveDate = co_await WhileLoading(Cloud().GetSaveDate());
  // Three cases: no value means that the date could not be had, so nothing is saved; a positive
  // date is a copy to be confirmed before it is replaced; anything else, such as 0, saves without
  // a question.
  if (!saveDate) {
    Popups().ShowAlert(Texts::Popup_SaveData_Save_Fail());
  } else if (*saveDate > 0) {
    Confirm(Texts::Popup_SaveData_Save_Confirm(), *saveDate, Save);
  } else {
    co_await Save();
  }
}

Task<> SaveDataPopup::OnClickLoad() {
  // An empty optional compares as less than any number, so it fails this test and the next and
  // ends in the general failure. kDamagedCopy must not be positive, or it would be taken for a
  // date.
  if (const std::optional<int64_t> saveDate = co_await WhileLoading(Cloud().GetLoadableSaveDate()); saveDate > 0) {
    Confirm(Texts::Popup_SaveData_Load_Confirm(), *saveDate, Load);
  } else if (saveDate == FirebaseManager::kDamagedCopy) {
    Popups().ShowAlert(Term("Popup/Popup_SaveData_Load_Damaged"));
  } else {
    Popups().ShowAlert(Texts::Popup_SaveData_Load_Fail());
  }
}

}  // namespace velkaro
