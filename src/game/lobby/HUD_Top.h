#pragma once

#include <map>

#include "game/lobby/HUD_Top_Goods.h"
#include "game/model/player/ItemChangedActionManager.h"

namespace velkaro {

/// The bar of currencies across the top of a screen, with the settings, shop and guide quest buttons. The screen
/// chooses what the three slots show; they follow the player's stock by themselves. A popup's own bar hides the
/// amounts of the bars beneath it while it is there, since they would show through its slots.
class HUD_Top final : public Component {
 public:
  static constexpr float kHeight = 96;

  /// Floats along the top of its parent.
  static ui::Element Describe();

  /// Star coins, crystals, planet coins and the buttons. A new bar starts like this.
  void SetDefault();
  void SetCoinA(bool show) { SetCoin(E_ItemType::Coin_A, show); }
  void SetCoin(E_ItemType itemType, bool show);
  /// Only a crystal user sees crystals, once the shop is unlocked.
  void SetCrystal(bool show);
  /// Planet coins stay hidden until the equipment is unlocked.
  void SetGoods(E_ItemType type, bool show);
  /// The other buttons come and go with the settings button.
  void ShowSetting(bool show);

  void OnClickSetting();
  void OnClickShop();
  void OnClickGuideQuest();

  Ref<HUD_Top_Goods> gold;
  Ref<HUD_Top_Goods> cash;
  Ref<HUD_Top_Goods> goods;

 private:
  void Awake() override { SetDefault(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override { RemoveItemChangeActions(); }

  void RegisterItemChangeAction(E_ItemType type, HUD_Top_Goods& target);
  void RemoveItemChangeActions();
  ui::Element ShopButton();
  /// Of the bars on screen, only the one in front shows its amounts. `leaving` is on its way out.
  static void ShowFrontBarOnly(const HUD_Top* leaving);

  /// The three slots, which a popup's own bar in front takes the place of.
  Ref<Node> slotRow;
  Ref<Node> settingObj;
  Ref<Node> shopObj;
  Ref<Node> guideQuestObj;
  std::map<E_ItemType, ItemChangedActionManager::Listener> itemChangeActionMap;
};

}  // namespace velkaro
