/*
 * Looks the lobby up anew for each request instead of keeping a pointer, so requests made while
 * there is none are dropped quietly, and GetNavTab returns null.
 */
#include "game/lobby/LobbyScreen.h"

#include "game/lobby/Fragment_Stage.h"
#include "game/lobby/UI_Lobby.h"

namespace velkaro {

void LobbyScreen::ShowGearChipParticle(const StoreData& data) {
  if (UI_Lobby* lobby = UI_Lobby::Find()) lobby->ShowGearChipParticle(data);
}

void LobbyScreen::ShowStageTab() {
  if (UI_Lobby* lobby = UI_Lobby::Find()) lobby->ForceClickTabMenu(UI_Lobby::kStageTab);
}

void LobbyScreen::ShowDungeons() {
  // Calls the stage page's own handler directly, without switching to its tab first.
  if (UI_Lobby* lobby = UI_Lobby::Find()) lobby->stageFragment->OnClickEnterDungeon();
}

void LobbyScreen::ShowNavPreventTouch(bool show) {
  if (UI_Lobby* lobby = UI_Lobby::Find()) lobby->ShowNavPreventTouch(show);
}

void LobbyScreen::PointAtStageTab() {
  if (UI_Lobby* lobby = UI_Lobby::Find()) lobby->ShowMenuArrow(UI_Lobby::kStageTab);
}

Node* LobbyScreen::GetNavTab(E_LobbyMenu menu) {
  const UI_Lobby* lobby = UI_Lobby::Find();
  return lobby ? lobby->GetNavTab(menu) : nullptr;
}

}  // namespace velkaro
