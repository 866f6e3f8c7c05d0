/*
 * Fills the tab with one card per row of the digger table, keeps the cards sorted by what the
 * player can do with them, and runs the warps. The order, the slots and the cards are worked out
 * from the player's data when SortList, UpdateSlotView or Refresh runs, so a change to that data
 * shows only after one of them. LoadDiggers has to fill diggerList before sorting has anything to
 * move. Cards and slots report back through the callbacks handed to them, popups through their
 * close listeners.
 */
#include "game/diggers/Fragment_Digger.h"

#include "base/Text.h"
#include "game/diggers/DiggerGachaPopup.h"
#include "game/diggers/DiggerSlotView.h"
#include "game/diggers/Item_Digger.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"

namespace velkaro {
namespace {

constexpr int kWelcomeWarpCards = 50;
constexpr int kTutorialStep = 4;
constexpr int kTutorialDelayFrames = 8;
constexpr float kRecheckSeconds = 1;
/// The event diggers are numbered from here.
constexpr int kFirstEventDiggerType = 1000;

/// The first warp of every player, whatever its size: a fair spread of copies, with one digger close to recruited.
constexpr DiggerPull kFirstPullScript[] = {{5, 0, 23},  {1, 0, 12}, {4, 0, 87}, {8, 0, 31}, {18, 0, 6},
                                           {21, 0, 15}, {4, 0, 16}, {3, 0, 9},  {2, 0, 28}, {6, 0, 41}};

struct CardState {
  bool isUnlocked;
  bool isEquipped;
  bool canTakeStep;
  int copies;
  bool isEvent;
  int index;
};

CardState StateOf(const DiggerData& row) {
  UserDataSystem& player = GameRoot::UDS();
  const DiggerRecord* digger = player.GetDigger(row.index);
  const int copies = player.GetDiggerCount(row.digger_type);
  // A record can exist while its digger is still locked, so a record alone does not count as
  // recruited.
  const bool isUnlocked = digger && digger->IsUnlock;
  return {.isUnlocked = isUnlocked,
          .isEquipped = player.IsEquipDigger(row.index),
          .canTakeStep = isUnlocked && Balancing::GetDiggerCostWhatEver(digger->Grade, digger->Level) <= copies,
          .copies = copies,
          .isEvent = static_cast<int>(row.digger_type) > kFirstEventDiggerType,
          .index = row.index};
}

/// Whether `a` goes before `b` in the grid.
bool ComesFirst(const CardState& a, const CardState& b) {
  // Each test decides only where the two differ, and the index settles the rest, since
  // std::ranges::sort does not keep the order of equals. Of two locked, unequipped cards with 31
  // and 12 copies, both short of the summon cost, the one with 31 goes first whatever their
  // indices.
  if (a.isUnlocked != b.isUnlocked) return a.isUnlocked;
  if (a.isEquipped != b.isEquipped) return a.isEquipped;
  if (a.isUnlocked) {
    if (a.canTakeStep != b.canTakeStep) return a.canTakeStep;
    return a.index < b.index;
  }
  const bool aRecruitable = a.copies >= Const::DIGGER_SUMMON_COST;
  if (aRecruitable != (b.copies >= Const::DIGGER_SUMMON_COST)) return aRecruitable;
  if (a.copies != b.copies) return a.copies > b.copies;
  if (a.isEvent != b.isEvent) return a.isEvent;
  return a.index < b.index;
}

}  // namespace

void Fragment_Digger::OnEnable() {
  SortList();
  UpdateSlotView();
  CheckTutorial();
  SoundManager::Instance().PlaySfx("sfx_menu_digger", 0.85f);
}

void Fragment_Digger::Start() {
  summon1CostText->SetText(Text::Grouped(kGachaCost));
  summon10CostText->SetText(Text::Grouped(kGachaCost * 10));
  LoadDiggers();
  // Copies also come while the tab is shown, from a package or a quest's prize over it.
  Every(kRecheckSeconds, [this] {
    // SortList redraws each card, which records the copies it shows, so one change leads to one
    // sort and not to one every second.
    if (node.IsActive() && std::ranges::any_of(diggerList, [](const auto& card) { return card->IsStale(); })) {
      SortList();
    }
  });
}

void Fragment_Digger::LoadDiggers() {
  isLoadDiggers = true;
  Attempt("Fragment_Digger::LoadDiggers", [this] {
    for (const DiggerData& row : DiggerData::DiggerDataList) {
      Item_Digger& card = Item_Digger::Describe().AddTo(*diggerContainer).Get<Item_Digger>();
      // The card runs this when its info popup closes. Being equipped is both a sort key and what
      // fills the slots, so the two are renewed together.
      card.SetData(row, Bind(*this, [this] {
                     SortList();
                     UpdateSlotView();
                   }));
      diggerList.emplace_back(card);
    }
  });
  // Sorted while isLoadDiggers is still set, so that this first pass leaves the scroll position
  // alone.
  SortList();
  isLoadDiggers = false;
}

void Fragment_Digger::SortList() {
  Attempt("Fragment_Digger::SortList", [this] {
    const float scrolled = scrollRect->NormalizedPosition();
    std::vector<std::pair<CardState, Ref<Item_Digger>>> cards;
    cards.reserve(diggerList.size());
    // The states are taken once, before sorting, so that every comparison sees the same values and
    // the player's data is not looked up again for each pair.
    for (const Ref<Item_Digger>& card : diggerList) cards.emplace_back(StateOf(card->GetData()), card);
    std::ranges::sort(cards, [](const auto& a, const auto& b) { return ComesFirst(a.first, b.first); });
    for (int i = 0; i < std::ssize(cards); ++i) {
      Item_Digger& card = *cards[i].second;
      diggerList[i] = card;
      card.node.SetSiblingIndex(i);
      card.UpdateUI();
    }
    if (!isLoadDiggers) scrollRect->SetNormalizedPosition(scrolled);
  });
}

void Fragment_Digger::UpdateSlotView() {
  const std::vector<DiggerRecord> equipped = GameRoot::UDS().GetEquipDiggerList();
  for (int i = 0; i < std::ssize(diggerSlotViews); ++i) {
    // Slots beyond the equipped diggers are emptied: with two equipped, slots 0 and 1 get their
    // indices and slot 2 gets nullopt.
    const std::optional<int> digger = i < std::ssize(equipped) ? std::optional(equipped[i].Index) : std::nullopt;
    diggerSlotViews[i]->SetDigger(i, digger, Bind(*this, &Fragment_Digger::Refresh));
  }
}

// Handed to the slots as their callback. It redraws in place and leaves the cards in their present
// order.
void Fragment_Digger::Refresh() {
  for (const Ref<DiggerSlotView>& slot : diggerSlotViews) slot->UpdateUI();
  for (const Ref<Item_Digger>& card : diggerList) card->UpdateUI();
}

Task<> Fragment_Digger::CheckTutorial() {
  UserDataSystem& player = GameRoot::UDS();
  if (player.GetUD().IsRecieveFreeWarpCard) co_return;
  try {
    player.AddItem(E_ItemType::Warp_Card, kWelcomeWarpCards);
    // The flag is set and saved before the popup opens, so a failure while showing the gift cannot
    // hand out the cards again on the next visit.
    player.GetUD().IsRecieveFreeWarpCard = true;
    player.Save(true);

    RewardRecievePopup& gift = PopupManager::Instance().ShowRewardPopup();
    gift.AddReward(E_ItemType::Warp_Card, kWelcomeWarpCards);
    gift.SetOnWillCloseListener(Bind(*this, [this] {
      TutorialManager::Instance().ShowTutorial(summon10Button, kTutorialStep, false, kTutorialDelayFrames);
    }));
  } catch (const std::exception& failure) {
    LogFailure("Fragment_Digger::CheckTutorial", failure);
  }
}

Task<> Fragment_Digger::OnClickSummon(int count) {
  try {
    UserDataSystem& player = GameRoot::UDS();
    // One warp costs 5 cards and ten cost 50, exactly the welcome gift.
    const int cost = count * kGachaCost;
    if (player.GetItemCount(E_ItemType::Warp_Card) < BigNumber(cost)) {
      PopupManager::Instance().ShowLackItemPopup(E_ItemType::Warp_Card, cost);
      co_return;
    }
    // Seeds are reserved only for random draws; the scripted first warp uses none.
    if (!player.GetUD().IsFirstPullDigger) player.ReserveRandomSeeds(count);
    player.SubItem(E_ItemType::Warp_Card, BigNumber(cost));
    player.CheckGuideQuest(E_QuestType::Summon_Digger, 1);

    std::vector<DiggerPull> result;
    if (player.GetUD().IsFirstPullDigger) {
      // A first warp of 1 takes just the opening entry, {5, 0, 23}, and one of 10 takes the whole
      // script. Either way the flag is cleared, so the remaining entries are never used later.
      for (int k = 0; k < count && k < std::ssize(kFirstPullScript); ++k) result.push_back(kFirstPullScript[k]);
      player.GetUD().IsFirstPullDigger = false;
    } else {
      for (int k = 0; k < count; ++k) result.push_back(Balancing::GetDiggerGacha());
    }
    for (const DiggerPull& pull : result) player.AddDigger(pull.diggerIndex, pull.count);

    auto& page = PopupManager::Instance().Add<DiggerGachaPopup>("PageGacha", E_PopupType::DoNotClose);
    page.SetGachaResult(result);
    page.SetOnWillCloseListener(Bind(*this, [this] {
      for (const Ref<Item_Digger>& card : diggerList) card->UpdateUI();
      SortList();
    }));
    Const::SendLog("m_digger", {{"types", count}}, true, false);
  } catch (const std::exception& failure) {
    LogFailure("Fragment_Digger::OnClickSummon", failure);
  }
}

}  // namespace velkaro
