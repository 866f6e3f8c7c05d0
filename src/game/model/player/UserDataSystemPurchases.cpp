/*
 * Starts purchases, passes on their results and keeps a record for each product bought. The steps
 * of a purchase lie in PendingPurchase, which is built anew for the start and for the result, so
 * both calls need the product and its options. The records hold count and date by product index,
 * and the total is worked out from them.
 */
#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/PendingPurchase.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"

namespace velkaro {

void UserDataSystem::Purchase(const StoreData& data, PurchaseOptions options) {
  if (IsSoldOut(data)) return GameRoot::Screens().ShowNotice(ScriptLocalization::AlertMsg::Msg_Soldout_Product());
  PendingPurchase(data, std::move(options)).CheckPurchase();
}

void UserDataSystem::SetPurchaseResult(const StoreData& data, bool success, PurchaseOptions options) {
  PendingPurchase(data, std::move(options)).SetPurchaseResult(success);
}

// One sign is enough: no usable created version, the cloud switch, or crystals in hand.
bool UserDataSystem::IsCrystalUser() {
  const std::string_view version = Text::Trim(userData.CreatedVersion);
  return version.empty() || version == "-" || GameRoot::Cloud().IsCrystalEventEnabled() ||
         GetItemCount(E_ItemType::Crystal) > 0;
}

PurchaseRecord* UserDataSystem::GetPurchaseRecord(int index) {
  return FindBy(userData.PurchaseList, &PurchaseRecord::Index, index);
}

void UserDataSystem::AddPurchaseRecord(int index) {
  // Products the store table does not know leave no record.
  if (!StoreData::StoreDataMap.contains(index)) return;
  if (PurchaseRecord* record = GetPurchaseRecord(index)) {
    record->IncPurchaseCount();
  } else {
    userData.PurchaseList.emplace_back().Init(index, 1, TimeSystem::GetCurTime());
  }
}

void UserDataSystem::ResetPurchaseRecord(int index) {
  // The entry stays in the list with a count of 0 and the earliest date, so the next purchase
  // raises it to 1.
  if (PurchaseRecord* record = GetPurchaseRecord(index)) record->Init(index, 0, DateTime::MinValue());
}

int UserDataSystem::GetTotalPurchaseCount() {
  int total = 0;
  for (const PurchaseRecord& record : userData.PurchaseList) {
    const StoreData* row = StoreData::StoreDataMap.Find(record.Index);
    // Counts purchases, not products: one bought 3 times for real money adds 3. Records whose
    // product has left the table, or was paid for otherwise, add nothing.
    if (row && GetPriceData(*row).price_type == E_PriceType::RealMoney) total += record.PurchaseCount;
  }
  return total;
}

}  // namespace velkaro
