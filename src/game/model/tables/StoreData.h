#pragma once

#include "game/model/enums/ItemEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A product of the shop, a package or an offer.
struct StoreData {
  int index = 0;
  int order = 0;
  E_StoreCategory category{};
  std::vector<int> reward_list{};  ///< RewardData indexes.
  int unlock_chapter = 0;
  int unlock_stage = 0;
  int unlock_level = 0;
  int purchase_limit = 0;  ///< Per reset period; 0 is unlimited.
  E_ResetType reset_type{};
  int price_idx_crystal = 0;  ///< The PriceData row for crystal users.
  int price_idx = 0;
  std::string aos_sku{};
  std::string ios_sku{};
  bool popup = false;
  bool enable = false;
  bool banner = false;  ///< May be recommended when an item is lacking.
  std::string addr_key{};

  VELKARO_TABLE(StoreData, index, order, category, reward_list, unlock_chapter, unlock_stage, unlock_level,
                purchase_limit, reset_type, price_idx_crystal, price_idx, aos_sku, ios_sku, popup, enable, banner,
                addr_key);
};

}  // namespace velkaro
