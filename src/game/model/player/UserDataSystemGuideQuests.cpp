/*
 * Follows the guide quests, of which one is current at a time, chosen by the index in
 * GuideQuestRecord. Game events arrive through CheckGuideQuest and raise the count if they fit the
 * current quest. GuideQuestRewardAvailable tells whether there is something to claim, either for
 * the quest or for a group already passed.
 */
#include "base/Numbers.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/tables/QuestData.h"

namespace velkaro {
namespace {

using enum E_QuestType;

/// The other types are measured from the player's state, or need no progress.
constexpr std::array kCountedTypes{Watch_Ads,          Clear_Dungeon,       Summon_Digger,         Use_SlotMachine,
                                   Claim_MiningReward, Check_Play_Together, Reinforce_PlanetWeapon};

}  // namespace

const QuestData& UserDataSystem::GetCurrentGuideQuestData() const {
  // Past the last quest there is no row for the index, and the last row stands in, so callers get
  // a quest in any case.
  const QuestData* quest = QuestData::QuestDataMap.Find(userData.GuideQuestRecord.Index);
  return quest ? *quest : QuestData::QuestDataList.back();
}

void UserDataSystem::CheckGuideQuest(E_QuestType type, int count) {
  QuestRecord& record = userData.GuideQuestRecord;
  // The index check matters once all quests are done: the last row is then still returned as
  // current and would go on counting.
  if (!IsListed(kCountedTypes, type) || record.Index > QuestData::QuestDataList.back().index) return;
  if (type == GetCurrentGuideQuestData().type) record.Count = SaturatingAdd(record.Count, count);
}

bool UserDataSystem::GuideQuestRewardAvailable() const {
  const QuestRecord& record = userData.GuideQuestRecord;
  if (record.IsCompleted() && !record.IsRewardReceived) return true;

  const QuestData& quest = GetCurrentGuideQuestData();
  // These two are done by a button on the quest itself.
  if (quest.type == Watch_Ads || quest.type == Accept_Notification) return true;
  // Only groups before the current one count as cleared. In group 3, a missing claim for group 1
  // or 2 gives true, while group 3 itself is not looked at.
  for (int group = 1; group < quest.group; ++group) {
    if (!IsListed(record.ClaimedClearRewards, group)) return true;
  }
  return false;
}

}  // namespace velkaro
