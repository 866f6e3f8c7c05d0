/*
 * Forwards the exit and the pass star effect to the map's UI_Adventure. Without a manager or its
 * ui the exit does nothing, while onComplete runs at once so that its caller still goes on.
 */
#include "game/adventure/AdventureScreen.h"

#include "game/adventure/AdventureManager.h"
#include "game/adventure/UI_Adventure.h"

namespace velkaro {

void AdventureScreen::OnClickExit() {
  AdventureManager* manager = AdventureManager::Instance();
  if (manager && manager->ui) manager->ui->OnClickExit();
}

void AdventureScreen::ShowPassStarParticle(std::function<void()> onComplete) {
  AdventureManager* manager = AdventureManager::Instance();
  if (!manager || !manager->ui) return onComplete();
  manager->ui->ShowPassStarParticle(std::move(onComplete));
}

}  // namespace velkaro
