/*
 * Prepares the ranking event, in its tower and balloon looks, and the crystal event for the
 * gallery. The ranking samples start from Season, which fills the record and returns it, and the
 * openers adjust that record before they add a popup. EventTheme takes the popup keys from the
 * season, so one opener serves both looks. The openers capture by value, since they run after the
 * function that made them has returned.
 */
#include "engine/input/Input.h"
#include "game/events/CrystalEventPopup.h"
#include "game/events/EventLook.h"
#include "game/events/OneTimeRankingRewardPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

/// A season of the tower (odd) or of the balloons (even) under way: a best score of 72,000, the first two medals
/// claimed, the third waiting, and floors 1 and 2 charged with the first claimed.
EventOneTimeRecord& Season(Driver& game, bool isOdd) {
  game.Run("progress 0 2 4\nwait 0.5");
  EventOneTimeRecord& season = *GameRoot::UDS().GetOneTimeRecord();
  // The odd case keeps the season the record already has, so that one must be odd.
  if (!isOdd) season.Season = 2;
  season.RankGradeRewardReceivedList = {1, 2};
  season.GetMyRankData()->Score = 72'000;
  // The floor now being charged, so 3 means that 1 and 2 are full.
  season.CurrentFloor = 3;
  season.UseCount = 21;
  season.RewardReceivedFloorList = {1};
  season.TicketCount = 57;
  GameRoot::UDS().GetUD().EventRankingUserTag = "Mossy";
  season.GetMyRankData()->Nickname = "Mossy";
  return season;
}

/// `medals`: a best score that has earned every medal, none of them claimed, so that the strip starts at its first.
GallerySample::Opener Page(bool isOdd, bool noEntries = false, bool medals = false) {
  return [=](Driver& game) {
    EventOneTimeRecord& season = Season(game, isOdd);
    if (medals) {
      // Season has claimed medals 1 and 2; left in, they would move the strip past its first
      // medal.
      season.RankGradeRewardReceivedList.clear();
      season.GetMyRankData()->Score = 5'000'000;
    }
    if (noEntries) {
      // The time goes with the count, so that the entries read as used up now and not on some
      // earlier day.
      season.EnterDate = TimeSystem::GetCurTime();
      season.EnterCount = Const::ONE_TIME_MAX_ENTER_COUNT;
    }
    PopupManager::Instance().Add(EventTheme::Of(season).PageKey());
    game.Wait(2);
  };
}

/// `full`: every floor charged and some tickets left over, with nowhere to go.
GallerySample::Opener Pass(bool isOdd, bool full = false) {
  return [=](Driver& game) {
    EventOneTimeRecord& season = Season(game, isOdd);
    // One past the last floor: with 10 floors this gives 11, so no floor is still charging.
    if (full) season.CurrentFloor = static_cast<int>(Const::GetOneTimeFloorDatas().size()) + 1;
    PopupManager::Instance().Add(EventTheme::Of(season).PassKey());
    game.Wait(1.5f);
  };
}

GallerySample::Opener Ranking(bool isOdd, bool rewards = false) {
  return [=](Driver& game) {
    EventOneTimeRecord& season = Season(game, isOdd);
    // Replaces the 72,000 from Season before the list is built.
    season.GetMyRankData()->Score = 180'000;
    PopupManager::Instance().Add(EventTheme::Of(season).RankingKey());
    game.Wait(0.8f);
    if (rewards) game.Run("tap Tab_Rewards\nwait 0.6");
  };
}

void RankReward(Driver& game) {
  EventOneTimeRecord& season = Season(game, true);
  season.MyLastRank = 12;
  season.MyLastScore = 231'400;
  auto& popup = PopupManager::Instance().Add<OneTimeRankingRewardPopup>("PopupRankingReceive");
  // Collects the rewards from tier 7 down to the tier of rank 12, both included. If rank 12 fell
  // in tier 5, the popup would get those of 7, 6 and 5, in that order.
  for (int tier = 7; tier >= Const::ConvertRankToTier(12); --tier) {
    for (const int index : Const::GetEventRankReward(1, tier)) popup.AddReward(RewardData::RewardDataMap.at(index));
  }
  game.Wait(1.2f);
}

void EditName(Driver& game) {
  Season(game, true);
  PopupManager::Instance().Add("PopupEditName");
  game.Wait(0.6f);
  // The letters are entered as finished text, while the syllable after them is still being
  // composed, so the field shows both at once.
  Input::Get().Type("Dig");
  Input::Get().Compose("엉");
  game.Wait(0.3f);
}

GallerySample::Opener Crystal(int minings, bool mining) {
  return [=](Driver& game) {
    game.Run("progress 0 2 4\nwait 0.5");
    CrystalEventRecord& record = *GameRoot::UDS().GetCrystalEventRecord();
    record.MiningCount = minings;
    // Seven crystals for each mining: 2 give 14 and 5 give 35.
    record.SavedCrystal = minings * 7;
    // With no minings the date is left alone, so the free reward is not marked as taken.
    if (minings > 0) record.FreeRewardDate = TimeSystem::GetCurTime();
    GameRoot::UDS().AddItem(E_ItemType::Pick, 12);
    auto& popup = PopupManager::Instance().Add<CrystalEventPopup>("PopupCrystalEvent", E_PopupType::DoNotClose);
    game.Wait(0.6f);
    if (mining) {
      // Calls the button's handler directly, and the short wait then stops partway through the
      // mining. The picks were added before the popup opened.
      popup.OnClickMining();
      game.Wait(0.5f);
    }
  };
}

const GallerySample kSamples[] = {
    {"PageOneTimeEvent_ArcadeX", Page(true)},
    {"PageOneTimeEvent_ArcadeX_NoEntries", Page(true, true)},
    {"PageOneTimeEvent_Down", Page(false)},
    {"PageOneTimeEvent_ArcadeX_Medals", Page(true, false, true)},
    {"PageOneTimeEvent_Down_Medals", Page(false, false, true)},
    {"PopupOneTimeEvent_Upgrade", Pass(true)},
    {"PopupOneTimeEvent_Upgrade_Down", Pass(false)},
    {"PopupOneTimeEvent_Upgrade_Full", Pass(true, true)},
    {"PopupOneTimeEvent_Ranking", Ranking(true)},
    {"PopupOneTimeEvent_Ranking_Rewards", Ranking(true, true)},
    {"PopupOneTimeEvent_Ranking_Down", Ranking(false)},
    {"PopupOneTimeEvent_Ranking_Down_Rewards", Ranking(false, true)},
    {"PopupRankingReceive", RankReward},
    {"PopupEditName", EditName},
    {"PopupCrystalEvent", Crystal(0, false)},
    {"PopupCrystalEvent_Mining", Crystal(2, true)},
    {"PopupCrystalEvent_Full", Crystal(5, false)},
};

}  // namespace
}  // namespace velkaro
