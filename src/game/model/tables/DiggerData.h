/*
 * A plain row type whose options are stored as pairs, a kind enum followed by the float that goes
 * with it.
 */
#pragma once

#include "game/model/enums/DiggerEnums.h"
#include "game/model/enums/GearEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A collectible crew member and its options.
struct DiggerData {
  int index = 0;
  std::string addr_key{};
  E_GearType gear_type{};
  E_DiggerType digger_type{};
  E_DiggerOptionType option_a{};
  float option_a_value = 0;
  E_DiggerOptionType option_c{};
  float option_c_value = 0;
  E_DiggerOptionType option_d{};
  float option_d_value = 0;
  // This kind comes from E_SkillType, while equip_b and equip_d use E_DiggerOptionType like the
  // options above.
  E_SkillType equip_s{};
  float equip_s_value = 0;
  E_DiggerOptionType equip_b{};
  float equip_b_value = 0;
  E_DiggerOptionType equip_d{};
  float equip_d_value = 0;
  bool is_in_gacha_pool = false;

  // Columns() follows the order given here, so keep each kind directly before its value.
  VELKARO_TABLE(DiggerData, index, addr_key, gear_type, digger_type, option_a, option_a_value, option_c, option_c_value,
                option_d, option_d_value, equip_s, equip_s_value, equip_b, equip_b_value, equip_d, equip_d_value,
                is_in_gacha_pool);
};

}  // namespace velkaro
