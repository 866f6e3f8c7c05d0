/*
 * Draws the lobby's adventure button, keeps its state fresh and takes the player to the map. Check
 * reads the open state, the season's record and today's mark, and sets the lock, badges and time
 * from them. A tap passes several guards, then lays a cover over the lobby, waits for it to show
 * and pushes the map's scene. Today's mark is written only after the scene is pushed, and the next
 * Check reads it back for the red dot.
 */
#include "game/adventure/Adventure_LobbyEnterButton.h"

#include "base/ScopeGuard.h"
#include "engine/task/Wait.h"
#include "game/adventure/AdventureText.h"
#include "game/adventure/AdventureTransitionPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/Language.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr float kWidth = 148;
/// Inside the button's rim.
constexpr float kWordsWidth = kWidth - 12;

void BuildLobbyEnterButton(Node& root) {
  ui::Widget<Adventure_LobbyEnterButton>([](Adventure_LobbyEnterButton& entry) {
    // The rocket on top and the words along the bottom, as on the dungeon's entry, so that the red dot on the corner
    // keeps off them; the words may reach into the button's padding, but never past its rim. A locked button's padlock
    // hangs on the rocket, above the words.
    const auto face =
        ui::Stack(ui::Image("Contents/SpaceAdventure").Size(84).Anchor(anchor::kTop).At(0, 26),
                  ui::Column({.gap = -6},
                             theme::Text(Term("HUD/Menu_Adventure"), Style::Small).FontSize(22).MaxWidth(kWordsWidth),
                             theme::Text(Style::Small)
                                 .FontSize(22)
                                 .MaxWidth(kWordsWidth)
                                 .Tint(theme::kCream)
                                 .Bind(entry.leftTimeText))
                      .Anchor(anchor::kBottom)
                      .At(0, -4),
                  theme::Icon("Check", 44).Anchor(anchor::kTopLeft).At(4, -4).Hidden().Bind(entry.doneObj),
                  theme::Icon("Lock", 56).Anchor(anchor::kCenter).At(0, 14).Hidden().Bind(entry.lockObj))
            .FillWidth()
            .FillHeight();
    return theme::Button("Btn_Adventure", face, theme::Hue::Blue)
        .MinSize(0, 0)
        .Size(kWidth, 136)
        .Add(theme::RedDot().Hidden().Bind(entry.redDotObj))
        .OnTap(entry, &Adventure_LobbyEnterButton::OnClickEnterAdventure);
  }).Into(root);
}

const Template kLobbyEnterButton{"Adventure_LobbyEnterButton", BuildLobbyEnterButton};

/// Names the level to clear, the one before the opening level, and then where the player stands.
std::string LockedText() {
  const AdventureOpenInfo open = GameRoot::Cloud().GetAdventureOpenInfo();
  // Stage and level become one running number, so that stepping back one level also works across
  // the start of a stage.
  const int before = Const::GetStagePoint(0, static_cast<int>(open.open_stage), static_cast<int>(open.open_level)) - 1;
  // Turns the running number, which counts from 1, back into stage and level. If a stage had 10
  // levels, 21 would give "3-1", while 20 would give "2-10": the remainder 0 stands for a stage's
  // last level, and the "- 1" keeps it in its own stage.
  const std::string toClear =
      fmt::format("{}-{}", (before - 1) / Const::MAX_STAGE_LEVEL + 1,
                  before % Const::MAX_STAGE_LEVEL == 0 ? Const::MAX_STAGE_LEVEL : before % Const::MAX_STAGE_LEVEL);
  const GameRecord& progress = GameRoot::UDS().GetGameRecord(E_GameMode::Stage);
  const std::string current = fmt::format("{}-{}", progress.Stage, progress.Level);
  // Both values go by the same placeholder, so their order matters: the level to clear comes
  // first, the player's own second.
  return Term("AlertMsg/Msg_Adventure_Locked", {{"{0}", toClear}, {"{0}", current}});
}

}  // namespace

void Adventure_LobbyEnterButton::Start() {
  // The text is set from code, so a change of language has to run Check again.
  node.Add<LanguageRefresh>(Bind(*this, &Adventure_LobbyEnterButton::Check));
  Check();
  // The time left, a finished job and a new day all show up without a tap, through this tick.
  Every(1, [this] {
    if (node.IsActive()) Check();
  });
}

void Adventure_LobbyEnterButton::Check() {
  const bool isOpen = Conditions::Menu_IsAdventureOpen();
  lockObj->SetActive(!isOpen);
  node.grey = !isOpen;
  leftTimeText->node.SetActive(isOpen);
  // A locked button clears what an earlier open state may have left on it, and never reads the
  // record.
  if (!isOpen) {
    doneObj->SetActive(false);
    redDotObj->SetActive(false);
    leftTimeText->SetText("");
    return;
  }
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) return;
  const bool finished = std::ranges::any_of(record->AdventureObjectRecords, &AdventureObjectRecord::IsDone);
  const bool entered = Prefs().GetInt(adventure::DayKey(adventure::kEnterMark)) != 0;
  doneObj->SetActive(finished);
  // The dot calls for a visit: a job is finished, or the map has not been entered today. Entering
  // removes the second reason only.
  redDotObj->SetActive(finished || !entered);
  leftTimeText->SetText("(" + adventure::LeftTimeText(record->EndDate - TimeSystem::GetCurTime()) + ")");
}

Task<> Adventure_LobbyEnterButton::OnClickEnterAdventure() {
  PopupManager& popups = PopupManager::Instance();
  // The flag stops a second tap while the first is still waiting below; an open popup blocks the
  // tap as well.
  if (entering || !popups.IsEmpty()) co_return;
  if (!Conditions::Menu_IsAdventureOpen()) {
    popups.ShowAlert(LockedText());
    co_return;
  }
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) co_return;
  // A season not yet started leads to the equipment popup instead of the map, provided that its
  // template exists.
  if (!record->IsStartAdventure) {
    if (HasTemplate("PopupSpaceAdventure_Equip_First")) {
      popups.Add("PopupSpaceAdventure_Equip_First", E_PopupType::Default, {});
    }
    co_return;
  }
  entering = true;
  // Clears the flag on every way out of the coroutine, a failed entry included.
  const ScopeGuard done{[this] { entering = false; }};
  Ref<RootPopup> cover = popups.Add<RootPopup>("PageTransitionAdventureStage", E_PopupType::DoNotClose);
  // Gives the cover time to hide the lobby before the scenes change.
  co_await RealDelay(AdventureTransitionPopup::kShowSeconds);
  // The cover comes off if the map cannot be reached, so that the lobby is never left behind it.
  const bool left = Attempt("Adventure_LobbyEnterButton - The map could not be entered", [] {
    GameRoot::UDS().GetAdventureRecord()->CheckDailyReset();
    SceneStackManager::Instance().PushScene(kAdventureScene, true);
    Const::SendAdventureLog("m_gal_enter", {});
    // Comes last, so that an entry that fails earlier leaves the day unmarked and the red dot on.
    Prefs().SetInt(adventure::DayKey(adventure::kEnterMark), 1);
  });
  if (!left && cover) cover->Close();
}

}  // namespace velkaro
