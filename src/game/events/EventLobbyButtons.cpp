/*
 * Builds the lobby's three event entries and keeps them current. Each builder puts its component
 * on the template's root and binds the pictures, texts and dot that the component later changes.
 * The components poll on real-time timers, reading the season or crystal record afresh each time,
 * and hide their node when the event is not to be shown. A tap checks the state again before it
 * opens the popup, since the last refresh may be seconds old.
 */
#include "game/events/EventLobbyButtons.h"

#include "base/Text.h"
#include "engine/assets/Art.h"
#include "game/events/EventLook.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/SideEntry.h"
#include "game/widgets/Theme.h"
#include "platform/Preferences.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr Vec2 kButtonSize{100, 108};

// Null while there is no season, so callers test it before use, and none keeps the pointer between
// calls.
EventOneTimeRecord* Season() { return GameRoot::UDS().GetOneTimeRecord(); }

/// The words on an entry, which the lobby draws small.
ui::Element Caption() { return theme::Text(Style::Small).FontSize(theme::kSideEntryFontSize); }

/// A square button with a picture, a caption below and a dot.
ui::Element SideButton(std::string name, ui::Element picture, ui::Element caption, Ref<Node>& redDot) {
  // The caption may be any element: the pass button gives its ticket pill here, the others a plain
  // text.
  const auto face =
      ui::Stack(picture.Anchor(anchor::kCenter).At(0, 16), caption.Anchor(anchor::kBottom).At(0, 4)).Fill();
  return theme::Button(std::move(name), face, theme::Hue::Violet)
      .MinSize(0, 0)
      .Size(kButtonSize.x, kButtonSize.y)
      .Add(theme::RedDot().Bind(redDot));
}

void BuildEventButton(Node& root) {
  // Two components share this root because they refresh at different rates: the picture and dot
  // every three seconds, the time left every second.
  auto& button = root.Add<OneTimeEventButton>();
  auto& timer = root.Add<OneTimeLeftTimeChecker>();
  SideButton("Btn_HUD_Event_Arcade", ui::Image("Event/A_Icon").Size(70).Bind(button.image),
             Caption().Bind(timer.leftTimeText), button.redDot)
      .OnTap(button, &OneTimeEventButton::OnClick)
      .Into(root);
}

void BuildPassButton(Node& root) {
  auto& button = root.Add<OneTimePassButton>();
  // The icon starts without a picture, as the ticket depends on the season's theme; `UpdateUI`
  // sets it together with the count.
  const auto tickets = theme::Pill(ui::Row({.gap = 4}, ui::Image().Size(30).Bind(button.oneTimeLeftTicketIcon),
                                           Caption().Bind(button.oneTimeLeftTicketCountText)))
                           .Height(40)
                           .Bind(button.oneTimeLeftTicketObj);
  SideButton("Btn_HUD_Event_Onetime", ui::Image("Event/A_Pass_Icon").Size(66).Bind(button.oneTimeEventImage), tickets,
             button.redDot)
      .OnTap(button, &OneTimePassButton::OnClick)
      .Into(root);
}

void BuildCrystalButton(Node& root) {
  auto& button = root.Add<CrystalEventButton>();
  SideButton("Btn_HUD_Event_Crystal", theme::Bob(ui::Image("Event/Mine_Icon").Size(70), 4, 1.8f),
             Caption().Bind(button.leftTimeText), button.redDot)
      .OnTap(button, &CrystalEventButton::OnClick)
      .Into(root);
}

const Template kEventButton{"Btn_HUD_Event_Arcade", BuildEventButton};
const Template kPassButton{"Btn_HUD_Event_Onetime", BuildPassButton};
const Template kCrystalButton{"Btn_HUD_Event_Crystal", BuildCrystalButton};

}  // namespace

void OneTimeEventButton::Awake() {
  // Catches a season that starts or ends while the lobby stays open; `OnEnable` covers the moment
  // the button appears, without waiting for a tick.
  Every(3, [this] { UpdateUI(); }, TimeBase::Real);
}

void OneTimeEventButton::OnEnable() { UpdateUI(); }

void OneTimeEventButton::UpdateUI() {
  const EventOneTimeRecord* season = Season();
  node.SetActive(season != nullptr);
  if (!season) return;
  // The key holds today's game date, so the dot comes back on a new day without anything being
  // reset.
  redDot->SetActive(Prefs().GetInt(event::TodayKey("is_enter_onetime")) != 1);
  // Replaces the picture given at build time: season 4 is even, so it takes "Event/B_Icon".
  image->sprite = Art(EventTheme::Of(*season).Art("Icon"));
}

void OneTimeEventButton::OnClick() {
  const EventOneTimeRecord* season = Season();
  // The button already shows while a season exists, but a tap does nothing until the season is
  // initialised.
  if (!season || !season->IsInit) return;
  Attempt("OneTimeEventButton::OnClick", [&] { PopupManager::Instance().Add(EventTheme::Of(*season).PageKey()); });
}

void OneTimeLeftTimeChecker::Awake() {
  Every(1, [this] { UpdateLeftTime(); }, TimeBase::Real);
}

void OneTimeLeftTimeChecker::UpdateLeftTime() {
  const EventOneTimeRecord* season = Season();
  leftTimeText->node.SetActive(season != nullptr);
  // Only the largest unit is shown: 25 hours left reads as "01" in days, and a season already past
  // its end reads as "00" in minutes.
  if (season) leftTimeText->SetText(event::LargestUnitLeft(season->EndDate - TimeSystem::GetCurTime()));
}

void OneTimePassButton::Awake() {
  Every(3, [this] { UpdateUI(); }, TimeBase::Real);
}

void OneTimePassButton::OnEnable() { UpdateUI(); }

void OneTimePassButton::UpdateUI() {
  EventOneTimeRecord* season = Season();
  node.SetActive(season != nullptr);
  if (!season) return;
  const EventTheme theme = EventTheme::Of(*season);
  oneTimeEventImage->sprite = Art(theme.Art("Pass_Icon"));
  const bool floorsLeft = !season->IsAllClearOneTimeFloor();
  if (floorsLeft) {
    oneTimeLeftTicketObj->SetActive(true);
    oneTimeLeftTicketCountText->SetText(Text::Grouped(season->TicketCount));
    oneTimeLeftTicketIcon->sprite = AtlasManager::Instance().GetItemSprite(theme.Ticket());
  }
  // Keyed by season number rather than by date, so one visit quiets this reason for the whole
  // season and the next season lights the dot again.
  const bool opened = Prefs().GetInt(fmt::format("is_enter_before_onetime_pass_{}", season->Season)) == 1;
  bool canFill = false;
  if (floorsLeft) {
    const auto floors = Const::GetOneTimeFloorDatas();
    // `floors` is held in a local because `row` points into it. A current floor with no row in the
    // table counts as not fillable, and the end check must come before `row` is read.
    const auto row = std::ranges::find(floors, season->CurrentFloor, &EventOneTimeData::floor);
    canFill = row != floors.end() && season->TicketCount >= (*row)->cost;
  }
  // Two reasons light the dot: the pass has not been opened this season, or the tickets cover the
  // current floor. With a cost of 30, an opened pass shows it at 30 tickets but not at 29. Once
  // all floors are cleared, leftover tickets no longer light it.
  redDot->SetActive(!opened || canFill);
}

void OneTimePassButton::OnClick() {
  const EventOneTimeRecord* season = Season();
  if (!season || !season->IsInit) return;
  Attempt("OneTimePassButton::OnClick", [&] { PopupManager::Instance().Add(EventTheme::Of(*season).PassKey()); });
}

void CrystalEventButton::Awake() {
  Every(1, [this] { UpdateLeftTime(); }, TimeBase::Real);
}

void CrystalEventButton::OnEnable() { UpdateLeftTime(); }

void CrystalEventButton::UpdateLeftTime() {
  // Visibility rests on these two conditions alone. The record is tested afterwards, and while it
  // is null the time and dot stay as they were.
  const bool shown = Conditions::Menu_IsShopOpen() && FirebaseManager::Instance().IsCrystalEventEnabled();
  node.SetActive(shown);
  if (!shown) return;
  const CrystalEventRecord* record = GameRoot::UDS().GetCrystalEventRecord();
  if (!record) return;
  leftTimeText->SetText(event::LargestUnitLeft(record->EndDate - TimeSystem::GetCurTime()));
  redDot->SetActive(Prefs().GetInt(event::TodayKey("is_enter_crystal_event")) != 1);
}

void CrystalEventButton::OnClick() {
  // The event can be switched off between two refreshes, so the tap asks again. Returning here
  // also keeps an ignored tap out of the "m_crystal_enter" log below.
  if (!FirebaseManager::Instance().IsCrystalEventEnabled() || !GameRoot::UDS().GetCrystalEventRecord()) return;
  Attempt("CrystalEventButton::OnClick",
          [] { PopupManager::Instance().Add("PopupCrystalEvent", E_PopupType::DoNotClose); });
  const UserDataSystem& player = GameRoot::UDS();
  Const::SendLog("m_crystal_enter",
                 {{"ads_count", player.GetRecordCount(E_RecordCountKeys::AdWatchCount)},
                  {"inapp_count", player.GetRecordCount(E_RecordCountKeys::BuyInAppCountTotal)},
                  {"place", "lobby"}},
                 true, false);
}

}  // namespace velkaro
