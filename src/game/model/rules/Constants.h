// The game-wide fixed values.
#pragma once

#include <array>
#include <numeric>
#include <string_view>

#include "base/BigNumber.h"
#include "game/model/enums/GearEnums.h"

namespace velkaro::Const {

// Progress, energy and entries
constexpr int MAX_STAGE = 6;        ///< Stages in a chapter.
constexpr int MAX_STAGE_LEVEL = 6;  ///< Levels in a stage.
constexpr int MAX_ENERGY = 50;
constexpr int STAGE_ENERGY_COST = 5;
constexpr int MAX_KEY_DUNGEON_A = 3;
constexpr int MAX_DUNGEONG_KEY = 3;
constexpr int MAX_OFFLINE_REWARD_TIME = 120;    ///< Minutes.
constexpr int ONE_TIME_MAX_ENTER_COUNT = 2;     ///< A day.
constexpr int MAX_BONUS_DROP_COUNT_COIN_B = 3;  ///< A day.
constexpr int ADVENTURE_MAX_ENERGY = 100;

// The run
constexpr int CAMERA_SIZE = 14;  ///< Half the view's height, in world units.
constexpr int MAX_LIFE_COUNT = 3;
constexpr int MAX_JUMP_COUNT = 3;
constexpr int JUMP_REFILL_MAX_GAUGE = 10000;
constexpr int BONUS_MAX_POINT = 10000;
constexpr int FEVER_TIME_MAX_POINT = 10000;
constexpr int FEVER_TIME_DURATION = 5;
constexpr float WALL_HEIGHT = 40.0f;
constexpr float BOARD_STOP_DURATION = 1.0f;
constexpr float BOARD_STOP_COOLTIME = 3.0f;
constexpr int ADVENTURE_SNAKE_BODY_IDX = 300001;  ///< An EnemyData row.

// Gears, planet weapons, board modules and diggers
constexpr float DEFAULT_GEAR_ATK = 100.0f;
constexpr float DEFAULT_GEAR_ADDED_ATK_MULT = 0.125f;
constexpr float DEFAULT_BOARD_MODULE_ADDED_ATK_MULT = 0.1f;
constexpr int DEFAULT_PLANET_WEAPON_COST_COIN_A = 1000;
constexpr int DEFAULT_PLANET_WEAPON_COST_COIN_B = 1000;
constexpr int MAX_PLANET_WEAPON_LEVEL = 10;
constexpr int MAX_PLANET_WEAPON_GRADE = 5;
inline constexpr std::array kPlanetWeapons{E_GearType::Hive,        E_GearType::Shell,  E_GearType::Volcano,
                                           E_GearType::IcicleMaker, E_GearType::GasGun, E_GearType::IronDragon};
constexpr int BOARD_GACHA_COST = 50;
/// The most board modules that a player holds; a draw past it is refused. The save holds as many.
constexpr int MAX_BOARD_MODULE_COUNT = 10'000;
constexpr int BOARD_MODULE_LEVEL_UP_COST = 5;
constexpr int DIGGER_GACHA_COST = 5;
constexpr int DIGGER_SUMMON_COST = 100;
constexpr int DIGGER_LEVEL_UP_COST = 5;
constexpr int DIGGER_MAX_GRADE = 4;
constexpr int DIGGER_MAX_LEVEL = 10;
constexpr int DIGGER_MAX_SLOT_COUNT = 5;
constexpr int DIGGER_SLOT_OPEN_COST = 15;

// The slot machine
inline const BigNumber SLOTMACHINE_SPIN_COST{200};
inline const BigNumber SLOTMACHINE_SPIN_COST_INCREASE{5};

// RewardData rows
constexpr int UPDATE_REWARD_IDX = 90001;
constexpr int NEXT_GALAXY_REWARD_IDX = 201;
constexpr int DUNGEON_A_REWARD_IDX = 1001;
constexpr int DUNGEON_A_FIRST_CLEAR_REWARD_IDX_BEFORE_5F = 1003;
constexpr int DUNGEON_A_FIRST_CLEAR_REWARD_IDX_AFTER_5F = 1002;
constexpr int FC_DAILY_REWARD_COIN_IDX = 401;
constexpr int FC_DAILY_REWARD_WARP_CARD_IDX = 402;
inline constexpr std::array FIRST_PURCHASE_REWARDS_FOR_CRYSTAL{90101, 90102};
inline constexpr std::array ONE_TIME_RANK_GRADE_REWARD{2001, 2002, 2003, 2004, 2005, 2006, 2007};  ///< By grade - 1.

template <int First, int Last>
constexpr auto RowRange() {
  std::array<int, Last - First + 1> rows{};
  std::iota(rows.begin(), rows.end(), First);
  return rows;
}

// StoreData rows
constexpr int CHRONO_DRAGON_PACKAGE_IDX = 900002;
constexpr int DIGGER_LIMITED_PACKAGE_1_IDX = 201001;
constexpr int DIGGER_LIMITED_PACKAGE_2_IDX = 201002;
constexpr int LIMITED_PACKAGE_SHOW_HOUR = 2;
inline constexpr auto AD_SKIP_PACKAGE_LIST = RowRange<1000001, 1000020>();
constexpr int AD_SKIP_FINAL_REWARD_IDX = 1000021;
inline constexpr auto AD_SKIP_PACKAGE_ADVANCED_LIST = RowRange<1000022, 1000033>();
constexpr int AD_SKIP_ADVANCED_FINAL_REWARD_IDX = 1000034;
constexpr int ADVENTURE_PASS_ELITE_STORE_IDX = 902001;
constexpr int ADVENTURE_PASS_MASTER_STORE_IDX = 902002;
constexpr int ADVENTURE_PASS_MASTER_DISCOUNT_STORE_IDX = 902003;

// Names and colours
constexpr int DEFAULT_POPUP_ORDER = 1001;
constexpr std::string_view ENEMY_LALER = "Enemy";
constexpr std::string_view ENEMY_PROJECTILE_LALER = "EnemyProjectile";
constexpr std::string_view PLAYER_LALER = "Player";
constexpr std::string_view PLAYER_PROJECTILE_LALER = "PlayerProjectile";
constexpr std::string_view COLOR_GREEN_L = "#13FF34";  ///< An amount of which enough is held.
constexpr std::string_view COLOR_RED_L = "#FF5D60";    ///< An amount of which too little is held.
constexpr std::string_view kUserDataKey = "UserData";  ///< Where the save store keeps the player's record.

}  // namespace velkaro::Const
