// equip NAME [GRADE]: hands the player a board module, a digger or a planet weapon and puts it on, for the next run.
//   equip Machine_Magic      equip BM_Magic (the left slot, or the right when that is taken)
//   equip Digger_Saw_A 2     equip IronDragon

#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

void EquipModule(UserDataSystem& player, const BoardModuleData& row) {
  using enum E_BoardModulePartsType;
  E_BoardModulePartsType slot = player.GetEquippedBoardModule(Weapon_L).empty() ? Weapon_L : Weapon_R;
  if (row.type != E_BoardModuleType::Weapon) slot = row.type == E_BoardModuleType::Machine ? Machine : Floor;
  player.AddBoardModule(row.index);
  player.EquipBoardModule(slot, player.GetUD().BoardModuleList.back().Uid);
}

void EquipDigger(UserDataSystem& player, const DiggerData& row, int grade) {
  player.AddDigger(row.index, 1);
  DiggerRecord& digger = *player.GetDigger(row.index);
  digger.IsUnlock = digger.IsEquip = true;
  digger.Grade = grade;
}

void Equip(Driver& game, Arguments& args) {
  game.WaitUntil([] { return GameRoot::Instance().IsInit(); }, "the save to load");
  UserDataSystem& player = GameRoot::UDS();
  const std::string name = args.Word();

  if (const auto* module = BoardModuleData::BoardModuleDataList.Find(&BoardModuleData::addr_key, name)) {
    EquipModule(player, *module);
  } else if (const auto* digger = DiggerData::DiggerDataList.Find(&DiggerData::addr_key, name)) {
    EquipDigger(player, *digger, args.HasMore() ? args.Int() : 0);
  } else if (const auto weapon = ParseEnum<E_GearType>(name); weapon && IsPlanetWeapon(*weapon)) {
    player.UnlockPlanetWeapon(*weapon);
    player.EquipPlanetWeapon(*weapon);
  } else {
    throw std::runtime_error(name + " is no board module, digger or planet weapon");
  }
}

const Command kEquip{"equip", Equip};

}  // namespace
}  // namespace velkaro
