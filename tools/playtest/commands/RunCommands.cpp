#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/board/Board.h"
#include "game/run/enemies/Enemy.h"
#include "game/run/ground/GroundComponent.h"
#include "game/run/weapons/GearRoot.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "platform/Platform.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

/// The least that a ship may be launched with, and just strong enough for a first planet.
void LoadShip(AdventureRecord& season) {
  UserDataSystem& player = GameRoot::UDS();
  constexpr int kWeaponLevel = 4;
  constexpr std::array kWeapons{E_GearType::Hive, E_GearType::Volcano};
  for (int slot = 0; slot < std::ssize(kWeapons); ++slot) {
    const int digger = slot + 1;
    player.UnlockPlanetWeapon(kWeapons[slot]);
    PlanetWeaponRecord& weapon = *player.GetPlanetWeapon(kWeapons[slot]);
    weapon.Level = std::max(weapon.Level, kWeaponLevel);
    player.AddDigger(digger, 1);
    season.EquipePlanetWeapon(slot, kWeapons[slot]);
    season.EquipDigger(slot, digger);
  }
}

/// What the map does before an adventure run. Each mode has an object of its own.
void PrepareAdventure(Driver& game, E_GameMode mode) {
  if (!Conditions::Menu_IsAdventureOpen()) game.Run("progress 0 5 1");
  AdventureRecord& season = *GameRoot::UDS().GetAdventureRecord();
  if (!season.IsReady()) LoadShip(season);
  // The guide to what the ship brings is shown once to a player, and would hold every scripted run; so would the
  // first visit's tour of the map and a new day's notice when the run comes back to it.
  Prefs().SetInt("ig_tutorial_done", 1);
  GameRoot::UDS().GetUD().IsRecieveFirstAdventureReward = true;
  season.CheckDailyReset();
  // The map never offers a beaten boss again, which would come with no hit points.
  std::erase_if(season.AdventureBossRecords, [](const AdventureBossRecord& boss) { return boss.IsClear; });
  const bool isBoss = mode >= E_GameMode::Adventure_Boss_A;
  season.Enter({.objIdx = static_cast<int>(mode),
                .type = isBoss ? E_AdventureObjectType::Boss : E_AdventureObjectType::Planet,
                .gameLevel = 1});
}

/// Moves the player on to where a mode with seasons opens, if need be.
void OpenMode(Driver& game, E_GameMode mode) {
  using enum E_GameMode;
  if ((mode == Event_A || mode == Event_B) && !GameRoot::UDS().GetOneTimeRecord()) game.Run("progress 0 2 4");
  if (mode >= Adventure_A && mode <= Adventure_Boss_C) PrepareAdventure(game, mode);
}

/// Starts a run for nothing, and waits until it plays. The stage is the one that the player has reached.
void Enter(Driver& game, Arguments& arguments) {
  const auto mode = arguments.Member<E_GameMode>();
  if (!GameRoot::Instance().IsInit() || Scene::Name() == kSplashScene) game.WaitForLobby();
  OpenMode(game, mode);

  const bool isStage = mode == E_GameMode::Stage;
  const int stage = isStage ? GameRoot::UDS().GetGameStage(mode) : 1;
  PopupManager::Instance().CloseAllPopup();
  GameRoot::UDS().EnterGame(mode, stage, true);
  AtlasManager::Instance().LoadAtlas(isStage ? fmt::format("Atlas_Stage_{}", stage) : fmt::format("Atlas_{}", mode));

  const Ref previous = GameManager::GetInstance();
  PopupManager::Instance().ShowTransition([] { SceneStackManager::Instance().PushScene(kInGameScene); });
  game.WaitUntil([&] { return !previous && GameManager::GetInstance() && GameManager::Instance().IsPlaying(); },
                 "the run to start");
}

/// `skill SKILL_TYPE [toast]`: with `toast`, a gear's upgrade is announced as a picked card's would be.
void Skill(Driver&, Arguments& arguments) {
  const auto skill = arguments.Member<E_SkillType>();
  const bool toast = arguments.HasMore() && arguments.Word() == "toast";
  if (!GameManager::GetInstance()) throw std::runtime_error("no run is under way");
  GameManager::Instance().AddSkill(SkillData::SkillDataList.Get(&SkillData::skill_type, skill), toast);
}

void FillFever(Driver&, Arguments&) { GameManager::Instance().AddFeverPoint(GameManager::kMaxFeverPoint); }

void Wreck(Driver&, Arguments&) {
  Board& board = GameManager::Instance().GetBoard();
  while (board.GetLives() > 1) board.DecLife();
  board.SetInvincible(false);
  board.ApplyDmg(BigNumber(1));
}

/// Holds the board out of harm's way for as long as it lasts, whatever wears a timed invincibility off.
class KeepAlive final : public Component {
  void Awake() override { FixedUpdate(); }
  void FixedUpdate() override { node.Get<Board>().SetInvincible(true); }
};

/// For measuring long fights: from now on nothing takes a life, nor ends the run by wrecking the board.
void Invincible(Driver&, Arguments&) {
  if (!GameManager::GetInstance()) throw std::runtime_error("no run is under way");
  GameManager::Instance().GetBoard().node.GetOrAdd<KeepAlive>();
}

/// Brings on the common enemy of that template at the nearest row.
void ReleaseEnemy(Driver&, Arguments& arguments) {
  const EnemyData& enemy = EnemyData::EnemyDataList.Get(&EnemyData::addr_key, arguments.Word());
  const Ref row = GameManager::Instance().GetGc().GetNearstGround();
  if (enemy.is_on_ground) {
    row->Init(E_GroundType::Polluted);
    row->SetEnemyOnGroundData(enemy);
  } else {
    PoolManager::Instance().Spawn<Enemy>(enemy.addr_key, row->node.Position()).Init(enemy);
  }
}

/// Each gear on the board by type, with what one hit does and what all of them have dealt in this run.
Json DescribeGears(const Board& board) {
  Json gears = Json::object();
  for (const E_GearType type : EnumValues<E_GearType>()) {
    const std::vector<Ref<GearRoot>> mounted = board.GetGears(type);
    if (mounted.empty()) continue;
    BigNumber dealt;
    for (const Ref<GearRoot>& gear : mounted) dealt += gear->GetDamageDealt();
    Json& gear = gears[std::string(EnumName(type))];
    gear = {{"count", mounted.size()},
            {"hit", mounted.front()->GetDamage().ToString()},
            {"dealt", dealt.ToString()},
            {"dealt_any", dealt > BigNumber(0)}};
    // A weapon module's set bonus is on while the board carries the whole set.
    if (const BoardModuleData* row = BoardModuleData::BoardModuleDataList.Find([type](const BoardModuleData& data) {
          const GearData* mounted = GearData::GearDataMap.Find(data.gear_index);
          return mounted && mounted->gear_type == type;
        })) {
      gear["set_effect"] = GameRoot::UDS().IsBoardModuleSetEffectEnabled(*row);
    }
  }
  return gears;
}

Json DescribeRun() {
  const GameManager* run = GameManager::GetInstance();
  if (!run || !run->HasBoard()) return nullptr;
  const std::optional<float> bossHp = GameRoot::Run().GetBossHpRatio();
  return {{"state", EnumName(run->GetGameState())},
          {"depth", static_cast<int>(-run->GetBoardY())},
          {"goal", GetGoal(run->GetStageData())},
          {"lives", run->GetBoard().GetLives()},
          {"level", run->GetLevel()},
          {"boss_hp", bossHp ? Json(*bossHp) : Json()},
          {"jumps", run->GetBoard().GetLeftJumpCount()},
          {"fever", run->IsFeverTime()},
          {"gears", DescribeGears(run->GetBoard())},
          // What the machine module and the diggers add to the workers: a star's experience and their speed.
          {"star_exp", Balancing::GetEarningExp()},
          {"worker_speed", Balancing::GetWorkerMvs()}};
}

const Command kEnter{"enter", Enter};
const Command kSkill{"skill", Skill};
const Command kFillFever{"fill-fever", FillFever};
const Command kWreck{"wreck", Wreck};
const Command kInvincible{"invincible", Invincible};
const Command kEnemy{"enemy", ReleaseEnemy};
const DumpSection kRun{"run", DescribeRun};

}  // namespace

}  // namespace velkaro
