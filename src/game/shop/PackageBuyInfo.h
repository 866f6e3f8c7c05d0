#pragma once

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"

namespace velkaro {

struct StoreData;

/// The side of the package buy info popup "PopupItemBuyInfo" that an opener outside the shop's pages fills: a row, and
/// the banner picture and colours to show it in.
class PackageBuyInfo {
 public:
  static constexpr const char* kKey = "PopupItemBuyInfo";

  virtual void SetStoreData(const StoreData& data, Sprite bannerSprite, Color bgColor, Color tileColor) = 0;

 protected:
  ~PackageBuyInfo() = default;
};

}  // namespace velkaro
