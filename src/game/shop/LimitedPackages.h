#pragma once

#include <string>

namespace velkaro {

struct StoreData;

/// The look of a time-limited package: its button "Btn_Limited_<name>" and its popup.
struct LimitedPackageLook {
  const char* button;
  int row;
  const char* picture;
};

inline constexpr LimitedPackageLook kLimitedPackageLooks[] = {
    {"Btn_Limited_Gunner", 200001, "Item/Item_Gear_MachineGun"},
    {"Btn_Limited_Demolition", 200002, "Item/Item_Gear_MrDynamite"},
    {"Btn_Limited_Factory", 200003, "Item/Item_Gear_RobotFactory"},
    {"Btn_Limited_Digger_1", 201001, "Item/Item_Digger_Event_A"},
    {"Btn_Limited_Digger_2", 201002, "Item/Item_Digger_Event_Up_A"},
};

/// "PopupLimitedPack_<row>".
std::string LimitedPackagePopupKey(const StoreData& row);

}  // namespace velkaro
