/*
 * Works out what a level's chest holds and whether it can still be claimed, straight from the
 * player's record and the game's tables. The struct stores only the stage and level, so each
 * answer follows the current progress. Claim is the one method that changes the record, and the
 * key it adds there is what IsClaimed looks for.
 */
#include "game/lobby/ClearReward.h"

#include "engine/scene/Template.h"
#include "game/lobby/LobbyMenus.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/SceneStackManager.h"

namespace velkaro {
namespace {

GameRecord& Progress() { return GameRoot::UDS().GetGameRecord(E_GameMode::Stage); }

bool HasPage(E_ContentsOpenType content) {
  using enum E_ContentsOpenType;
  // Matched by the enumerator's name, so renaming one of these changes the result.
  if (content == PlanetWeapon || EnumName(content).starts_with("New_PlanetWeapon_"))
    return LobbyMenus::HasPage(E_LobbyMenu::Equipment);
  switch (content) {
    case Digger:
      return LobbyMenus::HasPage(E_LobbyMenu::Digger);
    case Board:
      return LobbyMenus::HasPage(E_LobbyMenu::Board);
    case Event:
      return HasTemplate("PageOneTimeEvent_ArcadeX");
    case SpaceAdventure:
      return HasTemplate(kAdventureScene);
    default:
      return true;
  }
}

}  // namespace

const StageData& ClearReward::Row() const {
  const StageData* row = Const::GetStageData(GameRoot::UDS().GetChapterLoop(), stage, level);
  if (!row) throw std::out_of_range("StageData is null");
  return *row;
}

// Compares the stage first, then the level: with progress at 2-3, both 1-9 and 2-2 are cleared,
// but 2-3 itself is not.
bool ClearReward::IsCleared() const { return std::pair(stage, level) < std::pair(Progress().Stage, Progress().Level); }

bool ClearReward::IsBeingPlayed() const { return stage == Progress().Stage && level == Progress().Level; }

bool ClearReward::IsClaimed() const { return std::ranges::count(Progress().RecievedClearRewardList, Key()) > 0; }

ClearReward::Chest ClearReward::GetChest() const {
  if (IsClaimed()) return Chest::None;
  // Tested before the coins, so a level that has both shows as Legend.
  if (!Contents().empty()) return Chest::Legend;
  return std::ranges::count(Items(), E_ItemType::Coin_B, &ItemAmount::type) > 0 ? Chest::Special : Chest::Normal;
}

std::vector<ItemAmount> ClearReward::Items() const {
  std::vector<ItemAmount> items;
  for (const int index : Row().reward_list) {
    items.push_back(
        {RewardData::RewardDataMap.at(index).type, Balancing::GetStageClearRewardAmount(index, stage, level)});
  }
  return items;
}

std::vector<E_ContentsOpenType> ClearReward::Contents() const {
  std::vector<E_ContentsOpenType> contents = Conditions::GetOpenContentsList(stage, level);
  std::erase_if(contents, std::not_fn(HasPage));
  return contents;
}

std::vector<ItemAmount> ClearReward::Claim() const {
  if (IsClaimed()) return {};
  // Looked up before the key is added: if a table lookup throws, the chest stays unclaimed.
  const std::vector<ItemAmount> items = Items();
  Progress().RecievedClearRewardList.push_back(Key());
  for (const auto& [type, amount] : items) GameRoot::UDS().AddItem(type, amount);
  return items;
}

std::string ClearReward::Key() const {
  const int chapter = GameRoot::UDS().GetChapter();
  // Level 2-3 gives "2_3" in chapter 0 and "1_2_3" in chapter 1, so each chapter has its own
  // claims. These strings are kept in the record, and a new format would no longer match them.
  return chapter == 0 ? fmt::format("{}_{}", stage, level) : fmt::format("{}_{}_{}", chapter, stage, level);
}

}  // namespace velkaro
