// The lobby tabs past the slot machine, as GameBot uses them: each chore makes one tap at most, and says whether it had
// anything to do.

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/diggers/DiggerInfoPopup.h"
#include "game/diggers/DiggerSlotView.h"
#include "game/diggers/Fragment_Digger.h"
#include "game/equipment/EquipmentRules.h"
#include "game/equipment/PlanetWeaponInfoPopup.h"
#include "game/lobby/GuideQuestPopup.h"
#include "game/lobby/LobbyMenus.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Rules.h"
#include "game/model/rules/TableQueries.h"
#include "game/model/tables/QuestData.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/GameBot.h"

namespace velkaro {
namespace {

/// A drag that scrolls a list by about a card and a half, slowly enough not to fling it.
constexpr float kListDrag = 280;
constexpr float kListDragSeconds = 0.5f;
/// The share of each star coin earned that is put by for the planet weapon's next level; the spins get the rest.
constexpr double kPlanetWeaponShare = 0.5;

std::string FrontPopup() {
  const RootPopup* front = PopupManager::Instance().GetFrontPopup();
  return front && !front->IsClosing() ? front->node.name : "";
}

template <typename Popup>
Popup* Front() {
  return dynamic_cast<Popup*>(PopupManager::Instance().GetFrontPopup());
}

UserDataSystem& Player() { return GameRoot::UDS(); }

bool IsShown(E_LobbyMenu menu) {
  const Node* page = UI_Lobby::Find()->GetFragment(menu);
  return page && page->IsActive();
}

// --- Diggers ---

int CopiesOf(const DiggerData& row) { return Player().GetDiggerCount(row.digger_type); }

/// Recruiting, a level or an evolution that its copies pay for.
bool CanTakeStep(const DiggerData& row) {
  const DiggerRecord* digger = Player().GetDigger(row.index);
  if (!digger || !digger->IsUnlock) return CopiesOf(row) >= Const::DIGGER_SUMMON_COST;
  return BigNumber(CopiesOf(row)) >= Balancing::GetDiggerCostWhatEver(digger->Grade, digger->Level);
}

/// How far a recruited digger has come, for choosing the ones to take along.
int Rank(const DiggerRecord& digger) { return digger.Grade * (Const::DIGGER_MAX_LEVEL + 1) + digger.Level; }

/// The recruited diggers that ought to be in the slots, the best first.
std::vector<int> BestDiggers() {
  std::vector<const DiggerRecord*> recruited;
  for (const DiggerRecord& digger : Player().GetDiggerList()) {
    if (digger.IsUnlock) recruited.push_back(&digger);
  }
  std::ranges::sort(recruited, [](const DiggerRecord* a, const DiggerRecord* b) {
    return Rank(*a) != Rank(*b) ? Rank(*a) > Rank(*b) : a->Index < b->Index;
  });
  std::vector<int> best;
  for (const DiggerRecord* digger : recruited) best.push_back(digger->Index);
  best.resize(std::min<size_t>(best.size(), Player().GetUD().DiggerSlotCount));
  return best;
}

/// The price of the next digger slot, when a recruit waits for one and it can be paid: in crystals, which the bot
/// spends on nothing else, or in star coins that are not put by for a planet weapon.
std::optional<ItemAmount> SlotToOpen(double savings) {
  const int open = Player().GetUD().DiggerSlotCount;
  const auto recruited = std::ranges::count_if(Player().GetDiggerList(), &DiggerRecord::IsUnlock);
  if (open >= Const::DIGGER_MAX_SLOT_COUNT || recruited <= open) return std::nullopt;
  const ItemAmount price = DiggerSlotView::GetUnlockCost();
  const BigNumber spare = price.type == E_ItemType::Coin_A
                              ? BigNumber(std::max(0.0, Player().GetItemCount(E_ItemType::Coin_A).ToDouble() - savings))
                              : Player().GetItemCount(price.type);
  if (spare < price.amount) return std::nullopt;
  return price;
}

/// The digger whose info has something to do: a step to take, or a slot to take or to leave.
const DiggerData* DiggerToSee() {
  const std::vector<int> best = BestDiggers();
  for (const DiggerData& row : DiggerData::DiggerDataList) {
    const bool isWanted = std::ranges::count(best, row.index) > 0;
    if (CanTakeStep(row) || isWanted != Player().IsEquipDigger(row.index)) return &row;
  }
  return nullptr;
}

// --- Planet weapons ---

bool CanAfford(const ItemAmount& price) { return Player().GetItemCount(price.type) >= price.amount; }

/// What a weapon deals at its level, for choosing the one to equip.
BigNumber DpsOf(E_GearType weapon) { return Balancing::GetGearDps(weapon, Balancing::GetGearAtk(weapon)); }

E_GearType BestPlanetWeapon() {
  E_GearType best = E_GearType::None;
  for (const PlanetWeaponRecord& weapon : Player().GetPlanetWeaponList()) {
    if (best == E_GearType::None || DpsOf(weapon.GearType) > DpsOf(best)) best = weapon.GearType;
  }
  return best;
}

/// The price of a held weapon's next level, if it has one.
std::optional<ItemAmount> NextLevelPrice(E_GearType weapon) {
  const PlanetWeaponRecord* record = Player().GetPlanetWeapon(weapon);
  if (!record) return std::nullopt;
  if (record->Level >= Const::MAX_PLANET_WEAPON_LEVEL && record->Grade >= Const::MAX_PLANET_WEAPON_GRADE) {
    return std::nullopt;
  }
  return Balancing::GetPlanetWeaponLevelUpCost(record->Grade, record->Level);
}

/// What a weapon beside the equipped one may spend on a level: a share of what the equipped weapon's next level leaves,
/// the star coins that are not put by for it, or the planet coins past the price of its next step.
double SpareFor(E_ItemType coin, double savings) {
  const std::optional<ItemAmount> wanted = NextLevelPrice(Player().GetEquipedPlanetWeapon());
  const double kept = coin == E_ItemType::Coin_A       ? savings
                      : wanted && wanted->type == coin ? wanted->amount.ToDouble()
                                                       : 0;
  return std::max(0.0, Player().GetItemCount(coin).ToDouble() - kept) * kPlanetWeaponShare;
}

/// A held weapon's next level. Every level counts for the planet weapons' quests, whose bonuses lift them all, and the
/// adventure's ship carries the others, so each of them is raised. The equipped weapon's is paid in planet coins
/// whenever they are held, and in star coins by those put by for it or by a share of those held; the others' by a share
/// of what the equipped weapon's next level leaves.
bool IsNextLevelDue(E_GearType weapon, double savings) {
  const std::optional<ItemAmount> price = NextLevelPrice(weapon);
  if (!price || !CanAfford(*price)) return false;
  if (!Player().IsEquipedPlanetWeapon(weapon)) return price->amount <= BigNumber(SpareFor(price->type, savings));
  const double held = Player().GetItemCount(E_ItemType::Coin_A).ToDouble();
  return price->type != E_ItemType::Coin_A || price->amount <= BigNumber(std::max(savings, held * kPlanetWeaponShare));
}

/// Whether the card of that weapon has something to do: unlocking or equipping it, or, when `withLevels`, a level.
bool IsWorthATap(E_GearType weapon, double savings, bool withLevels = true) {
  if (!Player().GetPlanetWeapon(weapon)) {
    return weapon != E_GearType::IronDragon && CanAfford(Balancing::GetPlanetWeaponUnlockCost(weapon));
  }
  return (weapon == BestPlanetWeapon() && !Player().IsEquipedPlanetWeapon(weapon)) ||
         (withLevels && IsNextLevelDue(weapon, savings));
}

/// The place of the first card with something to do, counted from 1 as the cards' names are. A weapon to unlock or to
/// equip comes before the levels, which would spend the planet coins that the unlock asks for.
std::optional<int> PlanetWeaponCardToSee(double savings) {
  for (const bool withLevels : {false, true}) {
    for (int i = 0; i < EquipmentRules::kCardCount; ++i) {
      const E_GearType weapon = EquipmentRules::CardWeapon(i);
      if (EquipmentRules::IsCardShown(weapon, EquipmentRules::CardStage(i)) &&
          IsWorthATap(weapon, savings, withLevels)) {
        return i + 1;
      }
    }
  }
  return std::nullopt;
}

// --- Events ---

bool IsEventPage(std::string_view popup) { return popup.starts_with("PageOneTimeEvent_"); }
bool IsEventPass(std::string_view popup) { return popup.starts_with("PopupOneTimeEvent_Upgrade"); }

int EntriesLeft() {
  const EventOneTimeRecord* season = Player().GetOneTimeRecord();
  return Conditions::IsOpenOneTimeEvent() && season ? season->GetLeftEnterCount() : 0;
}

/// The first floor whose reward waits, if it is paid for nothing: floors are claimed in order, so one that asks for an
/// ad or for money ends the claims.
std::optional<int> FreeFloorToClaim() {
  const EventOneTimeRecord* season = Player().GetOneTimeRecord();
  if (!Conditions::IsOpenOneTimeEvent() || !season) return std::nullopt;
  for (const EventOneTimeData* row : Const::GetOneTimeFloorDatas()) {
    if (std::ranges::count(season->RewardReceivedFloorList, row->floor) > 0) continue;
    const bool isFull = season->CurrentFloor > row->floor || season->UseCount >= row->cost;
    const StoreData& product = StoreData::StoreDataMap.at(row->store_idx);
    if (season->CurrentFloor < row->floor || !isFull ||
        ComponentExtensions::GetPriceData(product).price_type != E_PriceType::Free) {
      return std::nullopt;
    }
    return row->floor;
  }
  return std::nullopt;
}

bool HasTicketsToSpend() {
  const EventOneTimeRecord* season = Player().GetOneTimeRecord();
  return Conditions::IsOpenOneTimeEvent() && season && season->TicketCount > 0 && !season->IsAllClearOneTimeFloor();
}

bool CanMineFree() {
  const CrystalEventRecord* season = Player().GetCrystalEventRecord();
  return FirebaseManager::Instance().IsCrystalEventEnabled() && season &&
         !Const::IsAlreadyDoToday(season->FreeRewardDate) &&
         season->MiningCount < FirebaseManager::Instance().GetCrystalEvent().max_mining_count;
}

// --- Guide quests ---

const QuestRecord& GuideRecord() { return Player().GetUD().GuideQuestRecord; }

/// The current quest is done. A quest that asks for an ad is never done, as the bot watches none.
bool IsGuideQuestDone() {
  const QuestRecord& record = GuideRecord();
  if (record.Index > QuestData::QuestDataList.back().index || record.IsRewardReceived) return false;
  return record.IsCompleted() || Player().GetCurrentGuideQuestData().type == E_QuestType::Accept_Notification;
}

/// The first finished step whose own reward waits.
std::optional<int> GuideStepToClaim() {
  const int current = Player().GetCurrentGuideQuestData().group;
  for (int group = 1; group < current; ++group) {
    if (!std::ranges::count(GuideRecord().ClaimedClearRewards, group)) return group;
  }
  return std::nullopt;
}

}  // namespace

bool GameBot::IsOnTab(E_LobbyMenu menu) {
  if (IsShown(menu)) return true;
  digger.TryTap(fmt::format("Btn_Tab_{}", menu));
  return false;
}

bool GameBot::TrainDiggers() {
  if (!Has(Habit::Diggers) || !UI_Lobby::Find() || !LobbyMenus::IsOpen(E_LobbyMenu::Digger)) return false;
  const std::string front = FrontPopup();
  if (front == "PageGacha") return digger.TryTap("Btn_Skip") || digger.TryTap("PageGacha/Btn_Close") || true;
  if (const DiggerInfoPopup* info = Front<DiggerInfoPopup>()) {
    const DiggerData& row = info->GetData();
    const bool isWanted = std::ranges::count(BestDiggers(), row.index) > 0;
    // A step may be on its way, with the buttons held back until its show is over.
    if (CanTakeStep(row)) return digger.TryTap("Btn_Unlock") || digger.TryTap("Btn_Upgrade") || true;
    if (isWanted && !Player().IsEquipDigger(row.index) && Player().IsLeftDiggerSlot())
      digger.TryTap("Btn_Equip");
    else if (!isWanted && Player().IsEquipDigger(row.index))
      digger.TryTap("Btn_UnEquip");
    else
      digger.TryTap("PopupDiggerInfo/Btn_Close");
    return true;
  }
  // The question that the slot's lock asks before it opens.
  if (front == "PopupItemAlert" && SlotToOpen(savings.starCoins) && IsShown(E_LobbyMenu::Digger)) {
    digger.TryTap("Btn_Positive");
    return true;
  }
  if (!front.empty()) return false;

  if (SlotToOpen(savings.starCoins)) {
    if (!IsOnTab(E_LobbyMenu::Digger)) return true;
    if (digger.TryTap(fmt::format("Btn_Slot_Lock_{}", Player().GetUD().DiggerSlotCount))) return true;
  }
  const int warps = static_cast<int>(Player().GetItemCount(E_ItemType::Warp_Card).ToDouble());
  const DiggerData* next = DiggerToSee();
  // A digger that wants a slot waits until one is free.
  if (next && !CanTakeStep(*next) && !Player().IsEquipDigger(next->index) && !Player().IsLeftDiggerSlot()) {
    const std::vector<int> best = BestDiggers();
    for (const DiggerRecord& held : Player().GetEquipDiggerList()) {
      if (std::ranges::count(best, held.Index) == 0) next = &DiggerData::DiggerDataMap.at(held.Index);
    }
  }
  if (warps < Fragment_Digger::kGachaCost && !next) return false;
  if (!IsOnTab(E_LobbyMenu::Digger)) return true;
  if (warps >= 10 * Fragment_Digger::kGachaCost) return digger.TryTap("Btn_Summon_10");
  if (warps >= Fragment_Digger::kGachaCost) return digger.TryTap("Btn_Summon_1");
  return TapDiggerCard(*next) || true;
}

bool GameBot::TapDiggerCard(const DiggerData& row) {
  const std::string name = fmt::format("Item_Digger_{}", row.digger_type);
  if (digger.TryTap(name)) return true;
  const std::vector<Node*> card = game.FindAll(name);
  std::vector<Vec2> shown;
  for (const Node* button : game.TappableButtons()) {
    if (button->name.starts_with("Item_Digger_")) shown.push_back(Screen::CanvasToWindow(CenterOf(*button)));
  }
  if (card.empty() || shown.empty()) return false;
  // Out of view: the list is dragged towards it, from the lowest card in view up, or from the highest down.
  const auto [highest, lowest] = std::ranges::minmax(shown, {}, &Vec2::y);
  const bool isBelow = Screen::CanvasToWindow(CenterOf(*card.front())).y > lowest.y;
  const Vec2 from = isBelow ? lowest : highest;
  game.Drag(from, from + Vec2{0, isBelow ? -kListDrag : kListDrag}, kListDragSeconds);
  return true;
}

bool GameBot::ArmPlanetWeapons() {
  if (!Has(Habit::PlanetWeapons) || !UI_Lobby::Find() || !LobbyMenus::IsOpen(E_LobbyMenu::Equipment)) return false;
  const std::string front = FrontPopup();
  // The first planet coins are a gift that only asks to be taken.
  if (front == "PopupPlanetInfo") return digger.TryTap("Btn_Positive") || true;
  if (front == "PopupAlert" && PopupManager::Instance().IsShowDialog("PopupPlanetWeaponInfo")) {
    digger.TryTap("Btn_Positive");
    return true;
  }
  if (front == "PopupPlanetWeaponSkillList") {
    if (!Player().IsCompletePlanetWeaponQuest() || !digger.TryTap("Btn_Claim")) {
      digger.TryTap("PopupPlanetWeaponSkillList/Btn_Close");
    }
    return true;
  }
  if (const PlanetWeaponInfoPopup* info = Front<PlanetWeaponInfoPopup>()) {
    const E_GearType weapon = info->planetWeaponType;
    if (!Player().GetPlanetWeapon(weapon)) {
      if (!IsWorthATap(weapon, savings.starCoins) || !digger.TryTap("Btn_Unlock"))
        digger.TryTap("PopupPlanetWeaponInfo/Btn_Close");
    } else if (weapon == BestPlanetWeapon() && !Player().IsEquipedPlanetWeapon(weapon)) {
      digger.TryTap("Btn_Equip");
    } else if (IsNextLevelDue(weapon, savings.starCoins)) {
      digger.TryTap("Btn_Upgrade") || digger.TryTap("Btn_Upgrade_Planet");
    } else {
      digger.TryTap("PopupPlanetWeaponInfo/Btn_Close");
    }
    return true;
  }
  if (!front.empty()) return false;

  const std::optional<int> card = PlanetWeaponCardToSee(savings.starCoins);
  const bool isQuestDone = Player().IsCompletePlanetWeaponQuest();
  if (!card && !isQuestDone) return false;
  if (!IsOnTab(E_LobbyMenu::Equipment)) return true;
  return digger.TryTap(card ? fmt::format("Btn_PlanetWeapon_{}", *card) : "Btn_PlanetWeaponQuest");
}

void GameBot::SaveForPlanetWeapon() {
  if (!Has(Habit::PlanetWeapons) || !GameRoot::Instance().IsInit()) return;
  const double held = Player().GetItemCount(E_ItemType::Coin_A).ToDouble();
  // Savings are kept for one level at a time: once it is bought, or another weapon is equipped, they start afresh.
  const E_GearType weapon = Player().GetEquipedPlanetWeapon();
  const std::optional<ItemAmount> price = NextLevelPrice(weapon);
  const PlanetWeaponRecord* record = Player().GetPlanetWeapon(weapon);
  const std::string saved = price && price->type == E_ItemType::Coin_A
                                ? fmt::format("{} {} {}", EnumName(weapon), record->Grade, record->Level)
                                : "";
  if (std::exchange(savings.savedFor, saved) != saved || saved.empty()) savings.starCoins = 0;
  if (!saved.empty() && held > savings.starCoinsSeen)
    savings.starCoins += (held - savings.starCoinsSeen) * kPlanetWeaponShare;
  savings.starCoinsSeen = held;
  savings.starCoins = std::min(savings.starCoins, held);
}

bool GameBot::PlayEvents() {
  if (!Has(Habit::Events) || !UI_Lobby::Find()) return false;
  const std::string front = FrontPopup();
  if (IsEventPage(front)) {
    if (EntriesLeft() <= 0 || !digger.TryTap("Btn_Enter")) digger.TryTap(front + "/Btn_Close");
    return true;
  }
  // Skipping the easy rows is offered with the score that they would have paid.
  const PopupManager& popups = PopupManager::Instance();
  if (front == "PopupAlert" &&
      (popups.GetPopup("PageOneTimeEvent_ArcadeX") || popups.GetPopup("PageOneTimeEvent_Down"))) {
    digger.TryTap("Btn_Positive");
    return true;
  }
  if (IsEventPass(front)) {
    if (const std::optional<int> floor = FreeFloorToClaim()) {
      digger.TryTap(fmt::format("Btn_Floor_{}", *floor));
    } else if (!HasTicketsToSpend() || !digger.TryTap("Btn_Charge")) {
      digger.TryTap(front + "/Btn_Close");
    }
    return true;
  }
  if (front == "PopupCrystalEvent") {
    if (!CanMineFree() || !digger.TryTap("Btn_MineFree")) digger.TryTap("PopupCrystalEvent/Btn_Close");
    return true;
  }
  if (!front.empty()) return false;

  const char* entry = EntriesLeft() > 0                           ? "Btn_HUD_Event_Arcade"
                      : FreeFloorToClaim() || HasTicketsToSpend() ? "Btn_HUD_Event_Onetime"
                      : CanMineFree()                             ? "Btn_HUD_Event_Crystal"
                                                                  : nullptr;
  if (!entry) return false;
  return TurnTo(Progress::Current().stage) || digger.TryTap(entry);
}

bool GameBot::ClaimGuideQuest() {
  if (!Has(Habit::Guide) || !UI_Lobby::Find()) return false;
  const std::string front = FrontPopup();
  if (const GuideQuestPopup* popup = Front<GuideQuestPopup>()) {
    const std::optional<int> step = GuideStepToClaim();
    if (IsGuideQuestDone()) {
      // The list scrolls to the quest a moment after it opens.
      digger.TryTap("PopupGuideQuest/Btn_Claim");
    } else if (step && popup->GetCurrentQuestGroup() != *step) {
      digger.TryTap(fmt::format("Btn_Step_{}", *step));
    } else if (!step || !digger.TryTap("Btn_ClaimStep")) {
      digger.TryTap("PopupGuideQuest/Btn_Close");
    }
    return true;
  }
  if (!front.empty() || (!IsGuideQuestDone() && !GuideStepToClaim())) return false;
  // The page of a finished galaxy shows only the flight to the next.
  if (Progress::Current().stage > Const::MAX_STAGE) return false;
  return TurnTo(Progress::Current().stage) || digger.TryTap("GuideQuestView");
}

bool GameBot::ClaimMining() {
  if (!Has(Habit::Mining) || !UI_Lobby::Find()) return false;
  const std::string front = FrontPopup();
  // It pays plainly: the five-fold claim asks for an ad.
  if (front == "PopupMining") return digger.TryTap("PopupMining/Btn_Claim") || true;
  if (!front.empty() || !Conditions::IsCanReceiveOfflineReward() || !Player().IsRecieveFreePlanetCoin()) return false;
  if (!IsOnTab(E_LobbyMenu::Equipment)) return true;
  return digger.TryTap("Btn_Mining");
}

}  // namespace velkaro
