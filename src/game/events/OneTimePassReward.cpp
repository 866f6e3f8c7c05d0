/*
 * Draws one floor of the event pass and handles the claim of its reward. Describe builds the
 * nodes, and SetData then ties the item to a store row, from which its floor number, price and
 * rewards are read. GetState derives the floor's state from the season record on each call, and
 * UpdateUI turns that state into what is visible. OnClick either tells how many tickets are
 * missing or starts the purchase; once that succeeds, the floor is marked as received, saved,
 * reported to the owner and logged.
 */
#include "game/events/OneTimePassReward.h"

#include "engine/ui/Slider.h"
#include "game/events/EventLook.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// The number of reward tiles built per floor. UpdateUI hides the ones a store row does not need,
// and a third reward in a row would have no tile.
constexpr int kMostRewards = 2;

EventOneTimeRecord* Season() { return GameRoot::UDS().GetOneTimeRecord(); }

// The list holds pointers, so the result refers to the row itself and not to the local list. Null
// means that the current event has no such floor.
const EventOneTimeData* FloorRow(int floor) {
  const auto floors = Const::GetOneTimeFloorDatas();
  const auto row = std::ranges::find(floors, floor, &EventOneTimeData::floor);
  return row == floors.end() ? nullptr : *row;
}

bool IsReceived(const EventOneTimeRecord& season, int floor) {
  return std::ranges::count(season.RewardReceivedFloorList, floor) > 0;
}

}  // namespace

// The floor given here only names the button. The number that counts for state and claims comes
// from the store row passed to SetData.
ui::Element OneTimePassReward::Describe(bool isOdd, int floor) {
  return ui::Widget<OneTimePassReward>([isOdd, floor](OneTimePassReward& item) {
    const EventTheme theme{.isOdd = isOdd};
    const auto tiles = ui::Row({.gap = 12}, ui::Repeat(kMostRewards, [&item](int) {
                                 return theme::ItemTile(100).Do(theme::TapThrough).Bind(item.rewardItems);
                               }));
    const auto charging = theme::Bar(theme::Hue::Blue)
                              .Size(190, 46)
                              .Add(theme::Text(Style::Small).Bind(item.progressText))
                              .Bind(item.progress);
    const auto claim = ui::Column({.gap = 4}, theme::Text(Term("Page/OneTime_Pass_Claim"), Style::Small),
                                  Shop_Price_Info::Row().Bind(item.priceInfo))
                           .Bind(item.fullChargeObj);
    const auto received =
        ui::Row({.gap = 6}, theme::Icon("Check", 56), theme::Text(Term("Page/OneTime_Pass_Received"), Style::Small))
            .Bind(item.rewardRecievedObj);
    const auto locked = theme::Icon("Lock", 72).Bind(item.lockObj);
    // The four faces lie on top of one another, and UpdateUI leaves exactly one of them active.
    const auto state = ui::Stack(charging, claim, received, locked).Size(200, 150);
    // All of it fits the floor's width, so that a long price word stays inside the frame's dashes.
    const auto face =
        ui::Row({.gap = 14}, theme::Text(Style::Heading).Tint(theme.Accent()).Width(100).Bind(item.titleText), tiles,
                ui::Spacer(), state)
            .Padding(18, 10)
            .Fill();
    const auto glow = theme::Pulse(theme::Glow(theme.Accent().WithAlpha(0.6f), 700), 0.06f, 1.4f)
                          .Anchor(anchor::kCenter)
                          .Bind(item.activeEffectObj);
    return ui::Stack(glow, ui::Image(theme.Art("Floor")).Fill().Stretched(),
                     theme::Tappable(fmt::format("Btn_Floor_{}", floor), face)
                         .Fill()
                         .OnTap(item, &OneTimePassReward::OnClick)
                         .Bind(item.button),
                     theme::Badge(Term("Page/OneTime_Pass_Premium"), theme::Hue::Gold)
                         .Anchor(anchor::kTopLeft, anchor::kCenter)
                         .At(80, -4)
                         .Bind(item.premiumBadge),
                     theme::RedDot().Bind(item.redDot))
        .Size(kWidth, kHeight);
  });
}

// Only the address of data is kept, so the row must outlive this item. The callback runs after a
// successful claim.
void OneTimePassReward::SetData(const StoreData& data, std::function<void()> cb) {
  storeData = &data;
  rewardCallback = std::move(cb);
  titleText->SetText(fmt::format("Lv.{}", GetFloor()));
  UpdateUI();
}

// The last two digits of the store index are the floor: index 70103 means floor 3. This works for
// floors 1 to 99. Without a store row the result is 0.
int OneTimePassReward::GetFloor() const { return storeData ? storeData->index % 100 : 0; }

bool OneTimePassReward::IsPremiumFloor() const {
  return storeData && ComponentExtensions::GetPriceData(*storeData).price_type == E_PriceType::RealMoney;
}

// CurrentFloor is the floor being charged. With it at 4, floor 5 is locked and floor 3 is complete
// or received, depending on the list of received floors. Floor 4 itself compares its tickets with
// its cost: 7 of 10 is Progress, 10 of 10 is Complete.
E_RewardState OneTimePassReward::GetState() const {
  const EventOneTimeRecord* season = Season();
  const int floor = GetFloor();
  const EventOneTimeData* row = FloorRow(floor);
  // A missing record or floor row also counts as locked, so such an item cannot be claimed.
  if (!season || !row || season->CurrentFloor < floor) return E_RewardState::Locked;
  if (season->CurrentFloor > floor) {
    return IsReceived(*season, floor) ? E_RewardState::RewardReceived : E_RewardState::Complete;
  }
  return season->UseCount < row->cost ? E_RewardState::Progress : E_RewardState::Complete;
}

void OneTimePassReward::UpdateUI() {
  if (!storeData) return;
  // Tiles beyond the row's rewards are hidden, and the index check keeps the loop inside a shorter
  // reward list.
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    const bool shown = i < storeData->reward_list.size();
    rewardItems[i]->node.SetActive(shown);
    if (shown) rewardItems[i]->SetItem(storeData->reward_list[i]);
  }
  const E_RewardState state = GetState();
  lockObj->SetActive(state == E_RewardState::Locked);
  progress->node.SetActive(state == E_RewardState::Progress);
  activeEffectObj->SetActive(state == E_RewardState::Progress);
  fullChargeObj->SetActive(state == E_RewardState::Complete);
  rewardRecievedObj->SetActive(state == E_RewardState::RewardReceived);
  redDot->SetActive(state == E_RewardState::Complete);
  premiumBadge->SetActive(IsPremiumFloor() && state != E_RewardState::RewardReceived);

  // The last floor is enlarged as soon as it is no longer locked and stays so after the claim;
  // other floors are enlarged only while they are being charged.
  const EventOneTimeData* last = Const::GetOneTimeFloorDatas().empty() ? nullptr : Const::GetOneTimeFloorDatas().back();
  const bool isLast = last && last->floor == GetFloor();
  node.SetScale((isLast ? state != E_RewardState::Locked : state == E_RewardState::Progress) ? 1.06f : 1.0f);
  // A floor in progress stays tappable, because OnClick answers with the number of tickets still
  // missing.
  button->SetInteractable(state == E_RewardState::Progress || state == E_RewardState::Complete);
  priceInfo->SetPrice(*storeData);
  // Comes after the nodes were switched, since UpdateProgress does nothing while the bar is
  // inactive.
  UpdateProgress();
}

void OneTimePassReward::UpdateProgress() {
  if (!progress->node.IsActive()) return;
  const EventOneTimeRecord* season = Season();
  const EventOneTimeData* row = FloorRow(GetFloor());
  if (!season || !row) return;
  // The cost is raised to at least 1 to avoid a division by zero, and the cast comes before the
  // division so that the fraction survives: 3 of 12 gives 0.25.
  progress->SetValue(static_cast<float>(season->UseCount) / static_cast<float>(std::max(row->cost, 1)));
  progressText->SetText(fmt::format("{}/{}", season->UseCount, row->cost));
}

void OneTimePassReward::OnClick() {
  EventOneTimeRecord* season = Season();
  const int floor = GetFloor();
  // The list of received floors is asked directly, because GetState consults it only for floors
  // below the current one.
  if (!season || IsReceived(*season, floor)) return;
  if (GetState() == E_RewardState::Progress) {
    const EventOneTimeData* row = FloorRow(floor);
    // Never negative: a cost of 10 with 7 used gives 3, and a missing row gives 0.
    const int left = row ? std::max(row->cost - season->UseCount, 0) : 0;
    // The item does not store its theme, so the wording is chosen from the season record.
    const bool isTower = EventTheme::Of(*season).isOdd;
    PopupManager::Instance().ShowAlert(
        Term(isTower ? "Popup/PopupEvent_Floor_Charging" : "Popup/PopupEvent_Stop_Charging", left));
    return;
  }
  if (GetState() != E_RewardState::Complete) return;
  // Rewards are taken in order: floor 3 needs floor 2 to be received, and floor 2 needs floor 1.
  // Floor 1 has no predecessor and is exempt.
  if (floor >= 2 && !IsReceived(*season, floor - 1)) {
    PopupManager::Instance().ShowAlert(Term("Popup/PopupEvent_Receive_First"));
    return;
  }
  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::oth_prod;
  // The result may arrive later, so the record is fetched again instead of captured. The second
  // look at the received list keeps a floor from being entered twice.
  const auto onBought = Bind(*this, [this, floor](bool success) {
    EventOneTimeRecord* current = Season();
    if (!success || !current || IsReceived(*current, floor)) return;
    current->RewardReceivedFloorList.push_back(floor);
    // The purchase has saved its rewards; the mark goes with them at once, so that neither outlives the other.
    GameRoot::UDS().Save(true);
    // Runs after the list has changed, so an owner that looks for the next unclaimed floor no
    // longer finds this one.
    if (rewardCallback) rewardCallback();
    UpdateUI();
    SendLog();
  });
  GameRoot::UDS().Purchase(*storeData, {.purchaseResultCallback = onBought});
}

// Called after the floor was added to the received list, which the comparison below counts on. It
// also needs storeData to be set.
void OneTimePassReward::SendLog() const {
  const EventOneTimeRecord* season = Season();
  if (!season) return;
  const int group = Const::GetOneTimeEventGroup();
  Const::SendLog("m_onetime_mission_clear", {{"event_type", group}, {"idx", GetFloor()}}, true, false);
  // Comparing sizes is enough to detect a finished pass as long as the list has no duplicates,
  // which onBought ensures before it adds a floor.
  if (season->RewardReceivedFloorList.size() == Const::GetOneTimeFloorDatas().size()) {
    Const::SendLog("m_onetime_mission_all_clear", {{"event_type", group}, {"count", season->Season}}, true, false);
  }
  const PriceData& price = ComponentExtensions::GetPriceData(*storeData);
  // Only floors that involve crystals or real money get this extra entry. The number in its name
  // is 1 if the product id contains "onetime01" and 2 otherwise.
  if (price.item_type == E_ItemType::Crystal || price.price_type == E_PriceType::RealMoney) {
    const bool isFirstPack = ComponentExtensions::GetSku(*storeData).find("onetime01") != std::string::npos;
    Const::SendLog(fmt::format("m_onetime_purchase_{}", isFirstPack ? 1 : 2),
                   {{"types", GameRoot::UDS().IsCrystalUser() ? "0" : "1"}, {"event_type", group}}, true, false);
  }
}

}  // namespace velkaro
