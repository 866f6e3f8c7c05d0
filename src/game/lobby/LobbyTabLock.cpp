/*
 * Answers a tap on a locked tab with an alert giving the first reason that fits: no page yet, the
 * slot machine's price, or the stage to reach beside the player's own.
 */
#include "game/lobby/LobbyTabLock.h"

#include "base/Text.h"
#include "game/lobby/LobbyMenus.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {

void LobbyTabLock::OnClick() const { PopupManager::Instance().ShowAlert(Explanation()); }

std::string LobbyTabLock::Explanation() const {
  if (!LobbyMenus::HasPage(menu)) return Term("AlertMsg/Msg_Menu_Coming_Soon", Term(fmt::format("HUD/Menu_{}", menu)));
  if (menu == E_LobbyMenu::SlotMachine) {
    return Term("AlertMsg/Msg_Menu_Lock_Coins", ToAlphabet(Const::SLOTMACHINE_SPIN_COST));
  }

  std::string requirement = openStage;
  if (menu == E_LobbyMenu::Board) {
    const AdventureOpenInfo opening = GameRoot::Cloud().GetAdventureOpenInfo();
    requirement = fmt::format("{}-{}", opening.open_stage, opening.open_level);
  }
  const GameRecord& progress = GameRoot::UDS().GetGameRecord(E_GameMode::Stage);
  // Each call fills the first {0} still left, so the order matters: the requirement, say 2-4, goes
  // in before the progress, say 1-3.
  const std::string text = Text::ReplaceFirst(Term("AlertMsg/Msg_Menu_Lock"), "{0}", requirement);
  return Text::ReplaceFirst(text, "{0}", fmt::format("{}-{}", progress.Stage, progress.Level));
}

}  // namespace velkaro
