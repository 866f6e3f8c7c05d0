#pragma once

#include <array>
#include <string>

#include "engine/math/Color.h"
#include "game/model/rules/Term.h"

namespace velkaro {

/// One of the make-believe products that stand in for a real network's ads.
struct HouseAd {
  const char* product;
  Color top;
  Color bottom;

  std::string Picture() const { return fmt::format("Online/{}", product); }
  std::string Name() const { return Term(fmt::format("Ad/{}_Name", product)); }
  std::string Slogan() const { return Term(fmt::format("Ad/{}_Slogan", product)); }
};

inline constexpr std::array kHouseAds{
    HouseAd{"Cola", Color::Hex(0x1668c9), Color::Hex(0x38c6e8)},
    HouseAd{"Cereal", Color::Hex(0x5a2fb0), Color::Hex(0xd65fb8)},
    HouseAd{"Boots", Color::Hex(0x0f7a6c), Color::Hex(0x6fd66b)},
};

}  // namespace velkaro
