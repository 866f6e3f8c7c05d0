#pragma once

#include "base/BigNumber.h"
#include "game/model/enums/ItemEnums.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class IconItem;
class Label;

/// "PopupLackItem": what the player is short of, short cuts to where it is earned, and the cheapest package that would
/// make up the difference. Opened by `PopupManager::ShowLackItemPopup`.
class LackItemPopup final : public RootPopup {
 public:
  void SetNeedItem(E_ItemType type, BigNumber needCount);

  Ref<IconItem> needItem;
  Ref<Node> bannerContainer;
  Ref<Label> infoText;
  Ref<Node> fromShopObj;
  Ref<Node> fromStageObj;
  Ref<Node> fromDungeonObj;
  Ref<Node> fromAdventureObj;
  Ref<Node> fromAdventureShopObj;

 private:
  void ShowSources(E_ItemType type);
  void LoadPackage(E_ItemType type, BigNumber needCount);
};

}  // namespace velkaro
