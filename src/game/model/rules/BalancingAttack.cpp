/*
 * Works out attack, damage per hit and damage a second from stored levels, equipped diggers and
 * the skills of the current run. GetGearAtk is the base of it all and adds its bonuses as shares
 * of one default attack. GetGearDamage scales that by the gear's own factor and by run skills,
 * while GetGearDps takes a finished attack and asks the run nothing. Board modules go by uid,
 * because two modules with the same gear can differ in level.
 */
#include <algorithm>
#include <cmath>

#include "game/model/GameRoot.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Const.h"
#include "game/model/tables/BoardModuleData.h"

namespace velkaro::Balancing {
namespace {

using Option = E_DiggerOptionType;
using Skill = E_SkillType;

// However many debuffs add up, a fifth of the base attack is left, before bonuses.
constexpr float kMaxPowerDown = 0.8f;

// A share of the base attack. A board module adds nothing at level 1, while an ordinary gear
// already gains from its first level.
float LevelBonus(E_GearType gear, int level) {
  if (IsPlanetWeapon(gear)) {
    return GetPlanetWeaponOptionValueSum(gear).attack + GetPlanetWeaponQuestRewardValue(gear) +
           GetDiggerBonusValue_A() + GetDiggerEquipValue_D(Option::All_Plant_Weapon_Power_Up);
  }
  if (IsBoardModule(gear)) return (level - 1) * Const::DEFAULT_BOARD_MODULE_ADDED_ATK_MULT;
  const float bonus = level * Const::DEFAULT_GEAR_ADDED_ATK_MULT + GetDiggerBonusValue_D(gear);
  return gear == E_GearType::MachineGun ? bonus + GetDiggerEquipValue_D(Option::MachineGun_Power_Up) : bonus;
}

// GetGearAtk asks for this only after its scene check. The event and adventure terms count only in
// their own modes.
float RunBonus() {
  float bonus = GameRoot::Run().GetSkillValue(Skill::All_Weapon_Power_Up);
  if (Const::IsOneTimeEventMode()) bonus += GetOneTimeBonusValue();
  if (Const::IsAdventureMode()) bonus += GetSpaceShipLevelValue(E_AdventureSkillType::IncPlanetWeaponPower);
  return bonus;
}

/// What an equipped digger adds to a special upgrade, once the run has taken it.
float DiggerUpgradeBonus(Skill upgrade, Option option) {
  // Both halves are needed: the skill taken in this run and an equipped digger with the option.
  // Without such a digger the bonus is 0, not an error.
  return GameRoot::Run().GetSkillLevel(upgrade) > 0 ? GetDiggerEquipValue_B(option).value_or(0) : 0;
}

/// Each further copy of a gear weakens all of them.
double CopyDecay(E_GearType gear) {
  const std::optional<Skill> addSkill = GetAddSkillType(gear);
  const int copies = addSkill ? GameRoot::Run().GetSkillLevel(*addSkill) : 0;
  // A single copy is not weakened, so the card is looked up from the second on. With a card value
  // of 0.1, three copies each keep 0.9 squared, or 0.81, of their damage.
  const SkillData* card = copies >= 2 ? Const::GetDefaultSkillData(*addSkill) : nullptr;
  return card ? std::pow(static_cast<double>(1 - GetValue(*card)), copies - 1) : 1;
}

const GearData& MountedGear(const BoardModuleRecord& module) {
  return GearData::GearDataMap.at(BoardModuleData::BoardModuleDataMap.at(module.Index).gear_index);
}

}  // namespace

BigNumber GetGearAtk(E_GearType gearType, int gearLevel) {
  const BigNumber base(Const::DEFAULT_GEAR_ATK);
  const BigNumber added = base * LevelBonus(gearType, gearLevel);
  // Outside the game scene the attack rests on levels and collection alone.
  if (!Const::IsInGameScene()) return base + added;
  const float powerDown = std::min(GameRoot::Run().GetSkillValue(Skill::All_Weapon_Power_Down), kMaxPowerDown);
  // Bonuses and debuff are all shares of the base and do not compound: 0.5 from levels, 0.3 from
  // the run and a debuff of 0.2 give 1.6 times the base.
  return base + (added + base * RunBonus()) - base * powerDown;
}

// A planet weapon's attack comes from its own record, whatever level is passed.
BigNumber GetGearAtk(E_GearType gearType) { return GetGearAtk(gearType, GameRoot::UDS().GetGearLevel(gearType)); }

BigNumber GetGearAtk(const std::string& boardModuleUid) {
  const BoardModuleRecord* module = GameRoot::UDS().GetBoardModule(boardModuleUid);
  return module ? GetGearAtk(MountedGear(*module).gear_type, module->Level) : BigNumber();
}

BigNumber GetAddedGearAtk(E_GearType gearType) { return GetGearAtk(gearType) - Const::DEFAULT_GEAR_ATK; }

BigNumber GetGearDps(E_GearType type, BigNumber atk) {
  using enum E_GearType;
  const GearData& gear = GearData::GearDataList.Get(&GearData::gear_type, type);
  const BigNumber hit = atk * gear.atk_mult;
  // The quotient is formed before it meets `hit`, unlike in the cases that divide `hit` itself.
  // Swapping the order can change a truncated result.
  const auto oneHitAnAttack = [&] { return hit * (1 / gear.delay); };
  // With an attack of 100, an `atk_mult` of 2 and a delay of 0.5, the default gives 400, Ball 1200
  // and Saw about 89.
  switch (type) {
    case Drone:
      return hit * 20 / gear.delay;
    case Shell:
    case IronDragon:
      return hit * 40 / gear.delay;
    case BM_Gun:
      return hit * 10 / gear.delay;
    case BM_Flamer:
      return hit * 10 / 4.5;
    case Saw:
      return oneHitAnAttack() / 4.5;
    case DoublePang:
    case BM_Forest:
      return oneHitAnAttack() * 2;
    case Ball:
    case Hive:
    case Volcano:
    case DiceBuster:
    case MrDynamite:
      return oneHitAnAttack() * 3;
    case BM_Speaker:
    case BM_Magic:
      return oneHitAnAttack() * 5;
    case RobotFactory:
      return oneHitAnAttack() * 6;
    case BM_Heaven:
      return oneHitAnAttack() * 8;
    case Plasmatron:
    case GasGun:
      return oneHitAnAttack() * 10 * 3;
    default:
      return oneHitAnAttack();
  }
}

BigNumber GetGearDamage(const GearData& data) {
  BigNumber damage = GetGearAtk(data.gear_type) * data.atk_mult;
  // The steps build on each other: 100 with a power-up of 0.5 makes 150, a decay of 0.9 leaves
  // 135, and multipliers of 0.2 and 0.1 are added together first, ending at 175.5.
  if (const auto powerUp = GetPowerUpSkillType(data.gear_type))
    damage += damage * GameRoot::Run().GetSkillValue(*powerUp);
  damage *= CopyDecay(data.gear_type);
  // This reaches whichever gear is asked about, so DoublePang can get it on top of its own bonus.
  const float forEveryGear = DiggerUpgradeBonus(Skill::DoublePang_Upgrade_B, Option::DoublePang_Upgrade_B);
  return damage + damage * (GetMultiplierByGearType(data) + forEveryGear);
}

// Power-ups, copy decay and multipliers stay out here; run skills count only as far as the attack
// includes them. A module not held deals zero.
BigNumber GetGearDamage(const std::string& boardModuleUid) {
  const BoardModuleRecord* module = GameRoot::UDS().GetBoardModule(boardModuleUid);
  if (!module) return {};
  const GearData& gear = MountedGear(*module);
  return GetGearAtk(gear.gear_type, module->Level) * gear.atk_mult;
}

// The result is an extra share of the damage, so 0 leaves it unchanged. Ball and RobotFactory take
// the skill's summed value straight from the run; the other listed gears also need a matching
// digger.
float GetMultiplierByGearType(const GearData& data) {
  switch (data.gear_type) {
    case E_GearType::MachineGun:
      return DiggerUpgradeBonus(Skill::MachineGun_Upgrade_A, Option::MachineGun_Upgrade_A);
    case E_GearType::Saw:
      return DiggerUpgradeBonus(Skill::Saw_Upgrade_A, Option::Saw_Upgrade_A);
    case E_GearType::DiceBuster:
      return DiggerUpgradeBonus(Skill::DiceBuster_Upgrade_A, Option::DiceBuster_Upgrade_A);
    case E_GearType::MrDynamite:
      return DiggerUpgradeBonus(Skill::MrDynamite_Upgrade_A, Option::MrDynamite_Upgrade_A);
    case E_GearType::DoublePang:
      return DiggerUpgradeBonus(Skill::DoublePang_Upgrade_A, Option::DoublePang_Upgrade_A);
    case E_GearType::Plasmatron:
      return DiggerUpgradeBonus(Skill::Plasmatron_Upgrade_A, Option::Plasmatron_Upgrade_A);
    case E_GearType::Ball:
      return GameRoot::Run().GetSkillValue(Skill::Ball_Bounce_Up);
    case E_GearType::RobotFactory:
      return GameRoot::Run().GetSkillValue(Skill::RobotFactory_Upgrade_B);
    default:
      return 0;
  }
}

float GetDroneAttackDuration() {
  const float bonus = GameRoot::Run().GetSkillValue(Skill::Drone_Upgrade_A) +
                      DiggerUpgradeBonus(Skill::Drone_Upgrade_B, Option::Drone_Upgrade_B);
  // A bonus of 0.5 makes 3; with none the duration is 2.
  return bonus * 2 + 2;
}

// A summed skill value of 0.25 makes 5; without the skill the range is 4.
float GetMisileExolosionRange() { return GameRoot::Run().GetSkillValue(Skill::Missile_Range_Up) * 4 + 4; }

}  // namespace velkaro::Balancing
