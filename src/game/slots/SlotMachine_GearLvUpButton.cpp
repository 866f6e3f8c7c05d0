/*
 * Labels a chip package with a level chosen from its total chips, and sells it through the buy
 * popup. `SetGearType` has to come first, since a tap without a package does nothing. The package
 * is held by pointer, so it must outlive both the button and the popup that a tap opens.
 */
#include "game/slots/SlotMachine_GearLvUpButton.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/LimitedPackageButton.h"
#include "game/shop/PackageBuyInfo.h"
#include "game/slots/SlotRules.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr int kMostChipsForLevel10 = 234;
constexpr int kMostChipsForLevel15 = 364;

}  // namespace

ui::Element SlotMachine_GearLvUpButton::Describe() {
  return ui::Widget<SlotMachine_GearLvUpButton>([](SlotMachine_GearLvUpButton& button) {
    return theme::Tappable("Btn_GearLvUp", theme::Badge("", theme::Hue::Green).Bind(button.targetLevelText))
        .OnTap(button, &SlotMachine_GearLvUpButton::OnClick);
  });
}

void SlotMachine_GearLvUpButton::SetGearType(E_GearType type, const StoreData& data) {
  gearType = type;
  storeData = &data;
  int chips = 0;
  for (const RewardData* reward : SlotRules::ChipRewards(data)) chips += reward->amount;
  // Both limits belong to the lower level: 234 chips give Lv.10, 235 to 364 give Lv.15, and 365
  // give Lv.20.
  targetLevelText->SetText(chips > kMostChipsForLevel15 ? "Lv.20" : chips > kMostChipsForLevel10 ? "Lv.15" : "Lv.10");
}

void SlotMachine_GearLvUpButton::OnClick() {
  if (!storeData) return;
  if (!targetBtn) {
    targetBtn = Instantiate<LimitedPackageButton>(storeData->addr_key, node);
    targetBtn->node.SetActive(false);
  }
  RootPopup& popup = PopupManager::Instance().Add(PackageBuyInfo::kKey);
  dynamic_cast<PackageBuyInfo&>(popup).SetStoreData(*storeData, targetBtn->GetBannerSprite(),
                                                    Const::ParseColor("#008C84"), Const::ParseColor("#06545322"));
  // The pointer is copied into the listener, so the purchase stays with the package that the popup
  // showed even if the button is given another.
  popup.SetOnClickPositiveListener([package = storeData] { GameRoot::UDS().Purchase(*package); });
  popup.SetOnWillCloseListener(Bind(*this, [this] {
    // Closing without buying out the package leaves the button up for another tap.
    if (IsSoldOut(*storeData)) node.SetActive(false);
  }));
}

}  // namespace velkaro
