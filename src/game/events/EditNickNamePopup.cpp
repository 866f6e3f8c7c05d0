/*
 * Lets the player replace the nickname shown on the leaderboard. `Build` lays out the dialog and
 * binds its parts, `Awake` hands the label, caret and hint to the text field, and `Start` shows
 * the present name. A tap on confirm runs `NicknameRule::Check`, then either alerts the reason and
 * leaves the popup open, or stores the name and closes.
 */
#include "game/events/EditNickNamePopup.h"

#include "base/Log.h"
#include "base/SafeFile.h"
#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "engine/render/Label.h"
#include "engine/ui/TextField.h"
#include "game/events/EventLook.h"
#include "game/events/NicknameRule.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr Vec2 kFieldSize{470, 96};
/// Room for a name too long to take, so that the player is told why rather than cut off.
constexpr int kFieldLength = 16;

/// A cream box that takes the name as it is typed, with a caret and a hint while it is empty.
ui::Element NameField(Ref<Label>& typed, Ref<Node>& caret, Ref<Label>& placeholder, Ref<TextField>& field) {
  // The caret is a child of the typed label. The hint's inset of 24 matches the row's padding, so
  // hint and typed text start at the same place.
  auto text = theme::Text(Style::CardLabel).AlignText(TextAlign::Left).Bind(typed);
  const auto hint = theme::Text(Style::CardNote).AlignText(TextAlign::Left).Fill({24, 0, 24, 0}).Bind(placeholder);
  const auto bar = ui::Solid(theme::kInk).Size(4, 44).Anchor(anchor::kLeft, anchor::kLeft).Hidden().Bind(caret);
  return theme::Well(ui::Row({}, ui::Stack(text.Add(bar)).FillHeight(), ui::Spacer()).Padding(24, 0).Fill())
      .Add(hint)
      .Size(kFieldSize.x, kFieldSize.y)
      .Name("InputName")
      .With<TextField>()
      .Bind(field);
}

const Template kEditName{"PopupEditName", EditNickNamePopup::Build};

}  // namespace

void EditNickNamePopup::Build(Node& root) {
  auto& popup = root.Add<EditNickNamePopup>();
  const auto current = ui::Row({.gap = 10}, theme::Text(Term("Popup/EditName_Current"), Style::CardNote),
                               theme::Text(Style::CardLabel).Bind(popup.nameText));
  const auto content =
      ui::Column({.gap = 20}, current, NameField(popup.typedText, popup.caret, popup.placeHolder, popup.inputField),
                 theme::Text(Term("Popup/EditName_Rules"), Style::CardNote).Wrap(),
                 theme::Button("Btn_Confirm", Term("Popup/EditName_Confirm"), theme::Hue::Green)
                     .Width(300)
                     .OnTap(popup, &EditNickNamePopup::OnClickUpdateNickName));
  theme::Dialog(root, Term("Popup/EditName_Title"), content);
}

void EditNickNamePopup::Awake() {
  RootPopup::Awake();
  inputField->maxLength = kFieldLength;
  inputField->textLabel = typedText;
  inputField->caret = caret;
  inputField->placeholder = placeHolder;
}

void EditNickNamePopup::Start() {
  RootPopup::Start();
  // Falls back from the player's own tag to the nickname on the rank row, then to the hint, which
  // only the placeholder gets. The field itself starts empty, so confirming without typing is
  // refused as too short.
  const std::string current = event::AsTyped(GameRoot::UDS().GetUD().EventRankingUserTag);
  const EventOneTimeRecord* season = GameRoot::UDS().GetOneTimeRecord();
  const RankUser* me = season ? const_cast<EventOneTimeRecord*>(season)->GetMyRankData() : nullptr;
  const std::string shown = current.empty() && me ? event::AsTyped(me->Nickname) : current;
  placeHolder->SetText(shown.empty() ? Term("Popup/EditName_Hint") : shown);
  nameText->SetText(shown);
  inputField->Focus();
}

bool EditNickNamePopup::LoadLines() {
  if (lines) return true;
  PopupManager::Instance().ShowLoading();
  // Runs on both ways out, so a failed read does not leave the loading screen up.
  const ScopeGuard hide([] { PopupManager::Instance().HideLoading(); });
  const auto text = SafeFile::Read(Platform::Get().AssetsFolder() / "text" / "BadWord.txt");
  if (!text) {
    Log::Info("The forbidden words could not be read");
    return false;
  }
  lines = NicknameRule::SplitLines(*text);
  return true;
}

Task<> EditNickNamePopup::OnClickUpdateNickName() {
  LoadLines();
  EventOneTimeRecord* season = GameRoot::UDS().GetOneTimeRecord();
  // Without a season there is no board to compare with, so the tap changes nothing.
  if (!season) co_return;
  const std::string typed = inputField->Text();
  const std::vector<RankUser>& board = season->GetRankList();
  // Only the double-final rule fills `word`: "닭" has final 9, which is in `kDoubleFinals`, so the
  // alert can name that syllable.
  if (const auto refusal = NicknameRule::Check(typed, lines.value_or(std::vector<std::string>{}), board)) {
    PopupManager::Instance().ShowAlert(Term(refusal->term, {{"{word}", refusal->word}}));
    co_return;
  }
  // The player may have no row on the board yet; the record below takes the name either way, and
  // its flag turns `NameParam` to "1".
  if (RankUser* me = season->GetMyRankData()) me->Nickname = typed;
  UserData& record = GameRoot::UDS().GetUD();
  record.EventRankingUserTag = typed;
  record.IsChangeRankingUserTag = true;
  PopupManager::Instance().ShowAlert(Term("Common/Common_Name_Updated"));
  OnClickClose();
}

}  // namespace velkaro
