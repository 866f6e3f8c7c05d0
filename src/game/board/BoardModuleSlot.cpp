#include "game/board/BoardModuleSlot.h"

#include "engine/ui/Button.h"
#include "game/model/GameRoot.h"
#include "game/shell/AtlasManager.h"

namespace velkaro {

void BoardModuleSlot::UpdateUI() {
  UserDataSystem& player = GameRoot::UDS();
  const BoardModuleRecord* module = player.GetBoardModule(player.GetEquippedBoardModule(partsType));
  icon->node.SetActive(module != nullptr);
  slotTypeIcon->SetActive(!module);
  if (module) icon->sprite = AtlasManager::Instance().GetBoardModuleSprite(module->Index);
}

void BoardModuleSlot::SetTappable(bool tappable) { button->SetInteractable(tappable); }

}  // namespace velkaro
