/*
 * Reloads the player's data at every Init, but starts shop and sign-in only once.
 */
#include "game/model/GameRoot.h"

namespace velkaro {

void GameRoot::Init() {
  UserDataSys.Load();
  if (!isInit) {
    ShopSys.Init();
    PLP().Init();
  }
  isInit = true;
}

void GameRoot::SetSelectGameMode(E_GameMode mode, int stage) {
  currGameMode = mode;
  currGameStage = stage;
}

}  // namespace velkaro
