#pragma once

#include "game/model/enums/ItemEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// What a product costs.
struct PriceData {
  int index = 0;
  E_PriceType price_type{};
  E_ItemType item_type{};
  int price = 0;

  VELKARO_TABLE(PriceData, index, price_type, item_type, price);
};

}  // namespace velkaro
