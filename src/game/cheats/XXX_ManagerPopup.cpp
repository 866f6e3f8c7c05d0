#include "game/cheats/XXX_ManagerPopup.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Time.h"
#include "game/adventure/AdventureManager.h"
#include "game/adventure/AdventureMap.h"
#include "game/adventure/AdventureObject.h"
#include "game/adventure/SpaceShip.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/BoardModuleData.h"
#include "game/model/tables/SkillData.h"
#include "game/model/tables/StageData.h"
#include "game/online/ads/AdManager.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr E_GearType kGearsOfCommands3[] = {E_GearType::MachineGun, E_GearType::Drone, E_GearType::Ball,
                                            E_GearType::Missile, E_GearType::Saw};
constexpr E_GearType kGearsOfCommands11[] = {E_GearType::RobotFactory, E_GearType::MrDynamite, E_GearType::DiceBuster,
                                             E_GearType::DoublePang, E_GearType::Plasmatron};
/// Commands 101 to 110: the upgrade rows of the first five gears, two each.
constexpr std::pair<E_GearType, int> kUpgrades[] = {
    {E_GearType::MachineGun, 4}, {E_GearType::MachineGun, 5}, {E_GearType::Drone, 9},    {E_GearType::Drone, 10},
    {E_GearType::Ball, 15},      {E_GearType::Ball, 16},      {E_GearType::Missile, 27}, {E_GearType::Missile, 28},
    {E_GearType::Saw, 20},       {E_GearType::Saw, 21}};

UserDataSystem& Player() { return GameRoot::UDS(); }

void GoToLobby() {
  SceneStackManager::Instance().Clear();
  SceneStackManager::Instance().PushScene(kLobbyScene);
}

}  // namespace

void XXX_ManagerPopup::Awake() {
  RootPopup::Awake();
  Time::SetScale(0);
  SetOnWillCloseListener([] { Time::SetScale(GameRoot::UDS().GetGameSpeed()); });
  SetAutoHideAndShowInGameUI(GameManager::GetInstance() != nullptr);
  RefreshTime();
}

void XXX_ManagerPopup::RefreshTime() {
  // The panel's own words, for the team that made it.
  currentTime->SetText(fmt::format("노란 버튼은 게임 중에만 써주세용.\n{}", TimeSystem::GetCurTime().Format()));
}

void XXX_ManagerPopup::OnClickCheat(int cheat) {
  const bool leaves = Run(cheat);
  if (leaves) GoToLobby();
  if (!IsClosing()) OnClickClose();
}

bool XXX_ManagerPopup::Run(int cheat) {
  UserDataSystem& player = Player();
  GameManager* game = GameManager::GetInstance();
  const auto needsGame = [&] {
    if (!game) Log::Warning("Cheat {} needs a running game", cheat);
    return game != nullptr;
  };

  switch (cheat) {
    case 0:
    case 1:
      ModifyGame(cheat == 0 ? -1 : 1);
      return true;
    case 2:
      for (const E_ItemType coin : {E_ItemType::Coin_A, E_ItemType::Coin_B, E_ItemType::Coin_C}) {
        player.AddItem(coin, 10000);
      }
      return false;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
      if (needsGame()) AddGear(kGearsOfCommands3[cheat - 3]);
      return false;
    case 8:
      if (needsGame()) game->GetBoard().AddWorker("Worker");
      return false;
    case 9: {
      GameRecord& record = player.GetGameRecord(GameRoot::Instance().GetSelectedGameMode());
      record.Stage = 7;
      record.Level = 7;
      return true;
    }
    case 10:
      player.AddItem(E_ItemType::Key_A, 3);
      return false;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      if (needsGame()) AddGear(kGearsOfCommands11[cheat - 11]);
      return false;
    case 16:
      player.AddItem(E_ItemType::Warp_Card, 1000);
      return false;
    case 17:
      player.AddItem(E_ItemType::Crystal, 1000);
      return false;
    case 18:
      if (const E_ItemType ticket = Const::GetOneTimeEventTicketType(); ticket != E_ItemType::None) {
        player.AddItem(ticket, 1000);
      }
      return false;
    case 19:
      if (auto& record = player.GetUD().EventOneTimeRecord) record->EnterCount = 0;
      return false;
    case 20:
    case 21:
      TimeSystem::AddDay(cheat == 20 ? -1 : 1);
      RefreshTime();
      return false;
    case 22:
    case 23:
      if (auto& record = player.GetUD().EventOneTimeRecord) {
        record->Season = cheat - 22;
        record->Init();
      }
      return false;
    case 24:
      AdManager::Instance().ShowRewardAd(E_AdReward::None, E_ResetType::Daily, [](bool) {}, "test");
      return false;
    case 25:
      player.GetUD().PurchaseList.clear();
      player.GetUD().IsClaimedFirstPurchaseReward = false;
      return false;
    case 26:
      PopupManager::Instance().ShowAlert(AdManager::Instance().GetAllAdsPrice());
      return false;
    case 27:
      player.AddItem(E_ItemType::Ticket_SKip_Ads, 1);
      player.AddItem(E_ItemType::Ticket_SKip_Adventure, 10);
      return false;
    case 28:
      GameRoot::Instance().IgnoreSkipAdCondition = true;
      return true;
    case 29:
      PopupManager::Instance().Add("PopupSkipAdPack", E_PopupType::Default, {});
      player.GetUD().IsAdSkipPackageShown = true;
      return false;
    case 30:
      for (const BoardModuleData& row : BoardModuleData::List()) player.AddBoardModule(row.index);
      return false;
    case 31:
      // In memory only: the next settings document that arrives brings the published factor back.
      FirebaseManager::Instance().documents.contentsInfo.crystal_event.target_country[Const::GetCountryCode()] = 0.2f;
      return true;
    case 32:
      if (auto& record = player.GetUD().CrystalEventRecord) record->Init();
      player.GetUD().AdRewardRecordMap.clear();
      player.ClearItem(E_ItemType::Pick);
      return false;
    case 111:
    case 112:
      if (needsGame()) game->AddSkill(SkillData::Map().at(cheat == 111 ? 34 : 35), true);
      return false;
    case 201:
      if (needsGame()) game->AddFeverPoint(10000);
      return false;
    case 202:
    case 203:
      if (needsGame()) game->EndGame(cheat == 202, false);
      return false;
    case 301:
      player.GetUD().OfflineRewardDate = TimeSystem::GetCurTime().AddMinutes(-120);
      return false;
    default:
      break;
  }
  if (cheat >= 101 && cheat <= 110) {
    const auto [gear, row] = kUpgrades[cheat - 101];
    if (needsGame()) UpgradeGear(gear, SkillData::Map().at(row));
    return false;
  }
  return RunAdventure(cheat);
}

bool XXX_ManagerPopup::RunAdventure(int cheat) {
  UserData& data = Player().GetUD();
  const DateTime now = TimeSystem::GetCurTime();
  switch (cheat) {
    case 1001:
      Prefs().SetInt(fmt::format("is_enter_adventure_{}_{}_{}", now.Year(), now.Month(), now.Day()), 0);
      Prefs().SetInt("fe_tutorial_done", 0);
      Prefs().SetInt("ig_tutorial_done", 0);
      data.AdventureRecord.reset();
      data.AdventurePassRecord.reset();
      data.IsRecieveFirstAdventureReward = false;
      return false;
    case 1002:
      Player().AddItem(E_ItemType::Adventure_Energy, Balancing::GetAdventureMaxEnergy());
      return false;
    case 1003:
    case 1004:
      if (data.AdventureRecord) {
        for (AdventurePlanetRecord& planet : data.AdventureRecord->AdventurePlanetRecords) {
          if (cheat == 1003) planet.EnterDate = now.AddDays(-1);
        }
        for (AdventureBossRecord& boss : data.AdventureRecord->AdventureBossRecords) {
          if (cheat == 1004) boss.EnterDate = now.AddDays(-1);
        }
      }
      return false;
    case 1005:
      MoveBossToShip();
      return false;
    case 1006:
      Player().AddItem(E_ItemType::Ticket_SKip_Adventure, 100);
      return false;
    case 1007:
    case 1008:
      if (AdventureRecord* record = Player().GetAdventureRecord()) {
        const bool back = cheat == 1007;
        if (back ? record->UnlockedSpace > 1 : record->UnlockedSpace <= 2) {
          record->UnlockedSpace += back ? -1 : 1;
          record->CurrentMapIdx += back ? -1 : 1;
          PopupManager::Instance().ShowAlert("퇴장 후 다시 들어오세요!");
        }
      }
      return false;
    case 1009:
      data.AdventurePassRecord.reset();
      return false;
    case 1010:
      if (AdventurePassRecord* pass = Player().GetAdventurePassRecord()) pass->AddExp(500);
      return false;
    default:
      return false;
  }
}

void XXX_ManagerPopup::MoveBossToShip() {
  AdventureManager* adventure = AdventureManager::Instance();
  if (!adventure || !adventure->GetShip() || !adventure->GetAdventureMap()) {
    Log::Warning("Cheat 1005 needs the adventure's map");
    return;
  }
  for (const Ref<AdventureObject>& object : adventure->GetAdventureMap()->Objects()) {
    if (object && object->GetObjectType() == E_AdventureObjectType::Boss) {
      object->node.SetPosition(adventure->GetShip()->node.Position());
      return;
    }
  }
}

void XXX_ManagerPopup::ModifyGame(int addedStage) {
  UserDataSystem& player = Player();
  const E_GameMode mode = GameRoot::Instance().GetSelectedGameMode();
  GameRecord& record = player.GetGameRecord(mode);
  const int chapter = player.GetChapterLoop();
  const auto levels = std::ranges::count_if(StageData::List(), [&](const StageData& row) {
    return row.mode == mode && row.chapter == chapter && row.stage == record.Stage;
  });
  int level = record.Level + addedStage;
  if (level < 1) {
    // There is no stage before the first.
    if (record.Stage > 1) {
      record.Stage -= 1;
      level = 6;
    } else {
      level = 1;
    }
  } else if (level > levels) {
    record.Stage += 1;
    level = 1;
  }
  record.Level = level;
}

void XXX_ManagerPopup::AddGear(E_GearType gearType) {
  GameManager* game = GameManager::GetInstance();
  const auto skill = ParseEnum<E_SkillType>(EnumName(gearType) + "_Add");
  if (!game || !skill) return;
  const SkillData* row = Const::GetDefaultSkillData(*skill);
  if (row && game->GetSkillLevel(*skill) < row->max_level) game->AddSkill(*row, true);
}

void XXX_ManagerPopup::UpgradeGear(E_GearType gearType, const SkillData& data) {
  GameManager* game = GameManager::GetInstance();
  if (!game) return;
  if (game->GetGearUpgradeCount(data.gear_type) == 0) AddGear(gearType);
  game->AddSkill(data, true);
}

}  // namespace velkaro
