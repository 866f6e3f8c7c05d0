#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "game/model/tables/keyed/KeyedTable.h"

namespace velkaro::Halvorn {

/// One of the maker's games, this one included.
struct CrossPromotionInfoData {
  int idx = 0;
  std::string name;
  std::string campaign_name;  ///< The key under which its reward is recorded.
  int active = 0;
  std::string onelink;  ///< Where to install it.
  std::string onelink_id;
  int genre = 0;
  int pre_register = 0;  ///< 1 counts as installed.
  std::string scheme;
  std::string package_id;
  std::string icon;
  std::string img;

  auto Columns() {
    return std::tie(idx, name, campaign_name, active, onelink, onelink_id, genre, pre_register, scheme, package_id,
                    icon, img);
  }
  static constexpr std::string_view kSheetName = "CrossPromotionInfo";
};

/// The games of the cross-promotion page, by `idx`.
class CrossPromotionInfo : public KeyedTable<CrossPromotionInfoData, int> {};

}  // namespace velkaro::Halvorn
