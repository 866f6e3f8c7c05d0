/*
 * Builds the season pass popup of the adventure from code and holds the rules for claiming its
 * rewards, buying its tiers and showing its red dot. The pass record is the shared state: its
 * level, purchased tier and lists of taken levels decide how cells look and what a tap may take. A
 * tap on a cell goes to its level's row, which may open the offers, show an ad or call
 * TakePassRewards; the row then grants the items, saves and has the popup refresh. The layout
 * functions bind the nodes that the popup's methods use, so they must run before Start. Rows are
 * recycled while scrolling, and their discs and the gauge lie in layers of their own that the list
 * keeps aligned with them.
 */
#include "game/adventure/AdventurePass.h"

#include <algorithm>

#include "engine/anim/Animator.h"

#include "game/adventure/AdventureFrame.h"
#include "game/adventure/AdventureManager.h"
#include "game/adventure/AdventureText.h"
#include "game/adventure/Adventure_AdjustBannerAdsForPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/PassData.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/TabGroup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;
using enum E_PassPurchaseType;
using enum E_PassRewardRecieveType;

// Keys into StoreData::StoreDataMap: Start reads the shown prices by them and OnClickPurchase
// picks the row to buy.
constexpr int kElitePass = 902001;
constexpr int kMasterPass = 902002;
constexpr int kMasterUpgrade = 902003;
// Added to the pass level when a tier is bought from Free, so level 7 becomes 17. Going on from
// Elite to Master adds nothing more.
constexpr int kBonusLevels = 10;
// The levels whose rewards the offers preview. BuyCard makes three Elite tiles and six Master
// tiles to match, and Start reaches them with at(), which throws if this list grows and the tiles
// don't.
constexpr std::array kPreviewLevels{10, 30, 50};
// BuildPass is registered and OpenPassPopup searches under this same name.
constexpr const char* kPassPopup = "PopupSpaceAdventure_Pass";

// The list's layout, which the gauge follows.
constexpr float kCellSize = 112;
// Separates the cells and the disc in a row. kDiscX and the widths of the track heads are worked
// out from it too.
constexpr float kCellGap = 20;
constexpr float kDiscSize = 76;
constexpr float kRowWidth = 620;
/// A cell and the panel's edges.
constexpr float kRowHeight = kCellSize + 54;
// With it the pitch from row to row is 112 + 54 + 8 = 174, the step used by CentreOnLevel and
// PassGaugeShare.
constexpr float kRowGap = 8;
constexpr float kListPadding = 6;
constexpr float kGaugeWidth = 16;
/// Below the lists, over the screen's edge or the banner.
constexpr float kBottomRoom = 24;
/// The disc's middle, from the row's: the free cell and a gap lie to its left, and the row is centred.
constexpr float kDiscX = -(3 * kCellSize + kDiscSize + 3 * kCellGap) / 2 + kCellSize + kCellGap + kDiscSize / 2;

// Throws when there is no pass record, so callers use the reference without a test. Code that can
// run while the adventure is closed has to ask GetAdventurePassRecord itself, as CheckRedDot does.
AdventurePassRecord& Pass() {
  AdventurePassRecord* pass = GameRoot::UDS().GetAdventurePassRecord();
  if (!pass) throw std::runtime_error("The adventure is closed");
  return *pass;
}

// The height from the top of the first row to the bottom of the last, without a gap after it:
// three rows give 3 * 174 - 8 = 514.
float RowsHeight(int rows) { return rows * (kRowHeight + kRowGap) - kRowGap; }

// Gives null for a level without a row, which callers must expect: the bonus levels can lift the
// pass level past the end of the table.
const PassData* RowOfLevel(int level) {
  for (const PassData* row : Const::GetPassDatas()) {
    if (row->level == level) return row;
  }
  return nullptr;
}

// The cast gives null both for no popup and for one of another type, so the callers test the
// result before using it.
AdventurePassPopup* OpenPassPopup() {
  return dynamic_cast<AdventurePassPopup*>(PopupManager::Instance().GetPopup(kPassPopup));
}

int RewardOf(const PassData& row, E_PassPurchaseType track) {
  return track == Free ? row.reward_n : track == Elite ? row.reward_e : row.reward_m;
}

// Refers to the list inside the record, not to a copy. The lists hold levels, not reward ids, so
// the same reward on two levels is tracked separately.
const std::vector<int>& TakenOn(const AdventurePassRecord& pass, E_PassPurchaseType track) {
  return track == Free ? pass.RecievedRewards_N : track == Elite ? pass.RecievedRewards_E : pass.RecievedRewards_M;
}

// --- Layout ---

ui::Element RewardCell(Ref<Item_AdventurePassReward>& bind, const char* name) {
  return ui::Widget<Item_AdventurePassReward>([name](Item_AdventurePassReward& cell) {
           // SetData switches these parts on and off for the level the cell stands for, except the
           // tile, which it fills with the reward.
           const auto face = ui::Stack(
               theme::Glow(theme::kGold, 150).Bind(cell.activeEff),
               theme::ItemTile(104).Do(theme::TapThrough).Bind(cell.rewardIcon),
               // Top left, clear of the count along the bottom: the ad marks there are only ever on the free track.
               theme::Icon("Lock", 40).Anchor(anchor::kTopLeft).At(-6, 6).Bind(cell.lockIcon),
               theme::Icon("Check", 56).Bind(cell.clear),
               theme::Icon("Ad", 36).Anchor(anchor::kTopLeft).Bind(cell.adIcon),
               theme::ItemIcon(E_ItemType::Ticket_SKip_Ads, 36).Anchor(anchor::kTopLeft).Bind(cell.adSkipTicketIcon),
               theme::RedDot().Bind(cell.redDot));
           // The size repeats kCellSize, from which the row, disc and head positions are worked
           // out, so the two must change together. The tappable's Button is what SetData switches
           // off for a level not yet reached.
           return theme::Tappable(name, face).Size(112).OnTap(cell, &Item_AdventurePassReward::OnClick);
         })
      .Bind(bind);
}

// The disc sits in a box as large as a whole row, so giving the box the row's own position lines
// the disc up. A row's content is 3 * 112 + 76 + 3 * 20 = 472 wide, which puts the disc's middle
// at -236 + 112 + 20 + 38 = -66.
ui::Element LevelDisc(Ref<Label>& levelText) {
  return ui::Stack(ui::Stack(ui::Image("UI/Disc_Gold").Size(kDiscSize), theme::Text(Style::Label).Bind(levelText))
                       .At(kDiscX, 0))
      .Size(kRowWidth, kRowHeight)
      .Anchor(anchor::kTop);
}

/// A level's row holds its free cell, room for its disc, then its Elite and Master cells. Its disc is made in the
/// list's layer over the gauge, which runs over the rows.
ui::Element PassRow(Adventure_PassList& list) {
  return ui::Widget<Item_AdventurePass>([&list](Item_AdventurePass& row) {
    // Starts hidden because the disc is no child of the row: OnEnable and OnDisable show and hide
    // it along with the row. The empty stack below keeps its place between the cells.
    row.disc = LevelDisc(row.levelText).Hidden().AddTo(*list.discContainer);
    return ui::Stack(
        theme::Panel(ui::Row({.gap = kCellGap}, RewardCell(row.rewardN, "Btn_PassFree"),
                             ui::Stack().Size(kDiscSize, kCellSize), RewardCell(row.rewardE, "Btn_PassElite"),
                             RewardCell(row.rewardM, "Btn_PassMaster")))
            .Size(kRowWidth, kRowHeight));
  });
}

/// The heads of the three tracks, each over its column of cells, with a cell's gap of room to spare. A bought track's
/// head is checked.
ui::Element TrackHeads(AdventurePassPopup& popup) {
  // The heads come to 3 * 132 + 96 = 492, one gap more than a row's 472. Centred, that puts the
  // free head's middle at -246 + 66 = -180, the same as the free cell's at -236 + 56, and the
  // other two match in the same way.
  constexpr float kWidth = kCellSize + kCellGap;
  constexpr float kCheck = 30;
  const auto head = [](const char* term) { return theme::Text(Term(term), Style::Small).MaxWidth(kWidth); };
  // The check and its gap come out of the column's width, leaving the word 132 - 30 - 2 = 100. The
  // check is collected in the popup's list for that track, which UpdateUI switches by tier.
  const auto bought = [&](const char* term, std::vector<Ref<Node>>& owned) {
    return ui::Row({.gap = 2}, theme::Icon("Check", kCheck).Bind(owned),
                   theme::Text(Term(term), Style::Small).MaxWidth(kWidth - kCheck - 2))
        .Width(kWidth);
  };
  return ui::Row({}, ui::Stack(head("Popup/Popup_Adventure_Pass_Free")).Width(kWidth),
                 ui::Spacer().Width(kDiscSize + kCellGap),
                 bought("Popup/Popup_Adventure_Pass_Elite", popup.elitePassOnOffObjs),
                 bought("Popup/Popup_Adventure_Pass_Master", popup.masterPassOnOffObjs));
}

/// The pass's gauge, down the column of discs: gold as far as the level reached, dark below.
ui::Element Gauge() {
  // Begins kListPadding below the top, where the first row begins. Its height isn't set here but
  // by UpdatePassProgress, from the number of rows.
  return ui::Widget<Slider>([](Slider& slider) {
           slider.vertical = true;
           // The slider's fill is the dark part, so its value is the share not yet reached: 1
           // shows no gold and 0 shows gold throughout.
           const auto unreached = ui::Solid(theme::kInk.WithAlpha(0.85f)).Fill().Bind(slider.fill);
           return ui::Solid(theme::kGold).Add(unreached).Add(ui::Solid(kWhite.WithAlpha(0.35f)).Width(4).FillHeight());
         })
      .Width(kGaugeWidth)
      .Anchor(anchor::kTop)
      .At(kDiscX, -kListPadding);
}

/// Only the rows in view are built, and they are handed on to the levels that come into view.
ui::Element PassList(AdventurePassPopup& popup) {
  // The order of the layers puts the gauge over the rows and the discs over the gauge. The names
  // are what the Find calls below look for.
  const auto layers = ui::Stack(ui::Stack().Fill().Name("Rows"), Gauge(), ui::Stack().Fill().Name("Discs"));
  return ui::Scroll(layers).Do([&popup](Node& view) {
    auto& list = view.Add<Adventure_PassList>();
    Node& content = view.Get<ScrollView>().content->node;
    list.slotLayer = content.Find("Rows");
    list.discContainer = content.Find("Discs");
    list.passProgress = content.FindInChildren<Slider>();
    // Comes after discContainer is set, because a row made from this template puts its disc there.
    list.slotTemplate = PassRow(list);
    list.spacing = kRowGap;
    // The same padding offsets the gauge and enters the sum in CentreOnLevel; all three must agree
    // for discs, gauge and scrolling to line up.
    list.topOffset = kListPadding;
    // The pitch counts a gap below the last row too.
    list.bottomOffset = kListPadding - kRowGap;
    list.bufferCount = 2;
    popup.passListView = list;
  });
}

ui::Element PassQuestRow(int index) {
  return ui::Widget<Item_AdventurePassQuest>([index](Item_AdventurePassQuest& row) {
    // The two badges share one place, and UpdateSlot shows one of them according to the quest's
    // reset type.
    const auto face = ui::Row(
        {.gap = 12},
        ui::Stack(theme::Badge(Term("Popup/Popup_Adventure_Daily"), theme::Hue::Blue).Bind(row.daiilyContainer),
                  theme::Badge(Term("Popup/Popup_Adventure_Season"), theme::Hue::Violet).Bind(row.specialContainer)),
        ui::Column({.gap = 0, .align = Align::Start},
                   theme::Text(Style::Label).Width(300).Wrap().AlignText(TextAlign::Left).Bind(row.titleDaily),
                   theme::Text(Style::Small).Bind(row.countDaily)),
        ui::Row({.gap = 4}, theme::Icon("Star", 36), theme::Text(Style::Label).Bind(row.pointDaily)));
    return ui::Stack(
        theme::Tappable(fmt::format("Btn_PassQuest_{}", index), theme::Panel(face).Width(620))
            .OnTap(row, &Item_AdventurePassQuest::OnClick)
            .Bind(row.rowButton),
        // On the panel's corner, clear of the points.
        theme::Icon("Check", 56).Anchor(anchor::kTopRight, anchor::kCenter).At(-32, -30).Bind(row.clearContainer));
  });
}

/// A price that no longer holds, crossed out.
ui::Element StruckPrice(Ref<Shop_Price_Info>& price) {
  return ui::Stack(Shop_Price_Info::Row().Bind(price).Alpha(0.7f),
                   ui::Solid(theme::kRed).Height(5).FillWidth().Rotate(-8).Name("Strike"));
}

ui::Element BuyCard(AdventurePassPopup& popup) {
  // Each tile is added to the list in order, and Start relies on that order. In the six Master
  // tiles the first three show Master rewards and the last three the Elite rewards that come with
  // them.
  const auto previews = [&](int count, std::vector<Ref<IconItem>>& icons) {
    return ui::Row({.gap = 6}, ui::Repeat(count, [&](int) { return theme::ItemTile(80).Bind(icons); }));
  };
  // The bound node is the whole card, not just its buy button, so switching it off takes the
  // title, icons and price away too. The type is passed on to OnClickPurchase: 0 for Elite, 1 for
  // Master, 2 for the upgrade.
  const auto offer = [&](const char* name, const char* term, Ref<Shop_Price_Info>& price, Ref<Node>& button, int type,
                         ui::Element icons) {
    return theme::Card(ui::Column({.gap = 8}, theme::Text(Term(term), Style::CardTitle), std::move(icons),
                                  theme::Button(name, Shop_Price_Info::Row().Bind(price), theme::Hue::Gold)
                                      .Size(300, 96)
                                      .OnTap([&popup, type] { popup.OnClickPurchase(type); })))
        .Width(620)
        .Bind(button);
  };
  const auto card =
      ui::Column({.gap = 12},
                 offer("Btn_BuyElite", "Popup/Popup_Adventure_Pass_Elite", popup.elitePassPriceInfo,
                       popup.elitePassPurchaseBtn, 0, previews(3, popup.elitePassRewards)),
                 offer("Btn_BuyMaster", "Popup/Popup_Adventure_Pass_Master", popup.masterPassPriceInfo,
                       popup.masterPassPurchaseBtn, 1, previews(6, popup.masterPassRewards)),
                 offer("Btn_BuyMasterUpgrade", "Popup/Popup_Adventure_Pass_Upgrade", popup.masterPassDiscountInfo,
                       popup.masterPassDiscountBtn, 2, StruckPrice(popup.masterPassDiscountOriginInfo)),
                 theme::Button("Btn_HideBuyPass", Term("Common/Common_Close"), theme::Hue::Violet)
                     .OnTap(popup, &AdventurePassPopup::OnClickHideBuyPass));
  // The holder stays active, so that its animator can bring the card in.
  return ui::Stack(ui::Stack(ui::Solid(kBlack.WithAlpha(0.7f)).Fill().BlocksTaps(), ui::Element(card).Name("Offers"))
                       .Fill()
                       .Hidden()
                       .Bind(popup.buyCard))
      .Fill()
      .Name("BuyCardHolder")
      .With<Animator>(TimeBase::Real)
      .Do([&popup](Node& holder) { popup.buyCardAnimator = holder.Get<Animator>(); });
}

/// The offers rise into place over the darkened pass, and sink away again.
void AddBuyCardClips(Animator& animator, Node& buyCard) {
  // Found by the name given in BuyCard. Moving the offers apart from the card lets the dark
  // backing fade without sliding.
  Node& offers = *buyCard.Find("Offers");
  // Activates the card at time 0, since it is built hidden and the fade and the rise would
  // otherwise not be seen.
  animator.AddClip("BuyCard_Show", 0.3f)
      .Active(buyCard, {{0, true}})
      .Fade(buyCard, {{0, 0}, {0.2f, 1}})
      .MoveY(offers, {{0, -120, Ease::OutBack}, {0.3f, 0}})
      .Scale(offers, {{0, 0.92f, Ease::OutBack}, {0.3f, 1}});
  // Deactivates the card at the end, not the start, so that it stays visible while it fades. After
  // that OnClickHideBuyPass finds it inactive.
  animator.AddClip("BuyCard_Hide", 0.2f)
      .Fade(buyCard, {{0, 1}, {0.2f, 0}})
      .MoveY(offers, {{0, 0, Ease::InQuad}, {0.2f, -120}})
      .DeactivateAtEnd(buyCard);
}

void BuildPass(Node& root) {
  auto& popup = root.Add<AdventurePassPopup>();
  const auto header = ui::Row(
      {.gap = 16}, ui::Stack(ui::Image("UI/Disc_Gold").Size(96), theme::Text(Style::Heading).Bind(popup.passLevelText)),
      ui::Column({.gap = 4},
                 theme::Bar(theme::Hue::Gold)
                     .Add(theme::Text(Style::Small).Bind(popup.passLevelProgressText))
                     .Size(260, 34)
                     .Bind(popup.passLevelProgress),
                 ui::Row({.gap = 6}, theme::Icon("Clock", 30), theme::Text(Style::Small).Bind(popup.leftTimeText))),
      // Wide enough for the word in every language at its own size.
      theme::Button("Btn_ShowBuyPass", Term("Popup/Popup_Adventure_Pass_Buy"), theme::Hue::Gold)
          .Size(220, 96)
          .OnTap(popup, &AdventurePassPopup::OnClickShowBuyPass));
  const auto rewards =
      ui::Column({.gap = 8}, TrackHeads(popup), PassList(popup).Width(640).Flex()).Fill().Bind(popup.rewardFragment);
  // Shares its place with the rewards and starts hidden, in keeping with Start, which opens the
  // first tab.
  const auto quests = ui::Scroll(ui::Column({.gap = 8}).FillWidth().Padding(6).Bind(popup.passQuestContainer))
                          .Fill()
                          .Hidden()
                          .Bind(popup.questFragment);
  // The order of the tabs gives the index that OnClickTabMenu receives: 0 for the rewards, 1 for
  // the quests.
  const auto tabs = theme::Tabs({{"Btn_PassTab_Reward", Term("Popup/Popup_Adventure_Pass_Rewards")},
                                 {"Btn_PassTab_Quest", Term("Popup/Popup_Adventure_Pass_Quests")}})
                        .Bind(popup.tabs);
  const auto body = ui::Column({.gap = 14}, theme::Ribbon(Term("Popup/Popup_Adventure_Pass_Title"), theme::Hue::Gold),
                               header, tabs, ui::Stack(rewards, quests).Width(640).Flex())
                        .Fill({0, 40, 0, kBottomRoom})
                        .With<Adventure_AdjustBannerAdsForPopup>();
  adventure::BuildFullScreen(root, {Color::Hex(0x1b1446), Color::Hex(0x4b2a8a)}, body, nullptr, {BuyCard(popup)});
  // Has to follow the building of the screen, which sets the buyCard and buyCardAnimator
  // dereferenced here.
  AddBuyCardClips(*popup.buyCardAnimator, *popup.buyCard);
}

const Template kPass{kPassPopup, BuildPass};

}  // namespace

// --- Rules ---

int adventure::FirstOpenAdLevel(const AdventurePassRecord& pass, int above) {
  // Looks strictly above the given level and no further than the level reached. With ad rows at 5
  // and 10, pass level 12 and neither taken, the search from the start gives 5 and the search
  // above 5 gives 10. -1 stands for none.
  for (int level = above + 1; level <= pass.Level; ++level) {
    const PassData* row = RowOfLevel(level);
    if (row && row->price_type_n == E_PriceType::Ad && !IsListed(pass.RecievedRewards_N, level)) return level;
  }
  return -1;
}

// Marks the levels as taken and returns their reward ids, but grants and saves nothing: the caller
// must do both, or the rewards are lost. With pass level 12 and open ad levels 5 and 10, BEFORE_AD
// takes free levels 1 to 4, WITH_AD 5 to 9 and ALL 1 to 12. A repeated call finds the levels
// listed and gives none twice.
std::vector<int> adventure::TakePassRewards(AdventurePassRecord& pass, E_PassRewardRecieveType mode) {
  const int adLevel = FirstOpenAdLevel(pass);
  // One ad opens the free rewards from its level up to the next open ad level. -1 means there is
  // no further one, and the stretch runs to the level reached.
  const int nextAdLevel = adLevel == -1 ? -1 : FirstOpenAdLevel(pass, adLevel);
  const E_PassPurchaseType tier = pass.PassPurchaseType;
  std::vector<int> rewards;
  for (int level = 1; level <= pass.Level; ++level) {
    const PassData* row = RowOfLevel(level);
    // A level without a row is passed over unmarked.
    if (!row) continue;
    // With no ad level open, adLevel is -1: BEFORE_AD then allows no free reward and WITH_AD
    // allows as many as ALL.
    const bool freeAllowed = mode == ALL || (mode == BEFORE_AD && level < adLevel) ||
                             (mode == WITH_AD && level >= adLevel && (nextAdLevel == -1 || level < nextAdLevel));
    if (freeAllowed && !IsListed(pass.RecievedRewards_N, level)) {
      rewards.push_back(row->reward_n);
      pass.RecievedRewards_N.push_back(level);
    }
    // The mode limits the free track alone; bought tracks give whatever is waiting. The
    // comparisons depend on the enum running upwards from Free through Elite to Master, so that a
    // Master pass collects the Elite track too.
    if (tier >= Elite && !IsListed(pass.RecievedRewards_E, level)) {
      rewards.push_back(row->reward_e);
      pass.RecievedRewards_E.push_back(level);
    }
    if (tier >= Master && !IsListed(pass.RecievedRewards_M, level)) {
      rewards.push_back(row->reward_m);
      pass.RecievedRewards_M.push_back(level);
    }
  }
  return rewards;
}

// Asks the same questions as TakePassRewards in ALL mode without changing the record, so a change
// to one belongs in the other. A free reward still behind an ad counts as waiting.
bool adventure::HasPassReward(const AdventurePassRecord& pass) {
  for (int level = 1; level <= pass.Level; ++level) {
    if (!RowOfLevel(level)) continue;
    if (!IsListed(pass.RecievedRewards_N, level)) return true;
    if (pass.PassPurchaseType >= Elite && !IsListed(pass.RecievedRewards_E, level)) return true;
    if (pass.PassPurchaseType >= Master && !IsListed(pass.RecievedRewards_M, level)) return true;
  }
  return false;
}

// --- A cell ---

void Item_AdventurePassReward::SetData(E_PassPurchaseType purchaseType, const PassData& data,
                                       std::function<void(Item_AdventurePassReward&)> cb) {
  passPurchaseType = purchaseType;
  // Keeps the address, not a copy, so the row must stay in place for as long as the cell can be
  // tapped.
  passData = &data;
  onClick = std::move(cb);
  rewardIcon->SetItem(RewardOf(data, purchaseType));
  const AdventurePassRecord& pass = Pass();
  const E_PassPurchaseType tier = pass.PassPurchaseType;
  const bool reached = data.level <= pass.Level;
  const bool taken = IsListed(TakenOn(pass, purchaseType), data.level);
  clear->SetActive(reached && taken);
  // The dot ignores the tier while the glow below needs it. At pass level 8 on a Free pass, the
  // Elite cell of level 8 shows the lock and the dot but no glow, and its tap leads to the offers.
  redDot->SetActive(reached && !taken);
  activeEff->SetActive(reached && !taken && tier >= purchaseType);
  lockIcon->SetActive(tier < purchaseType);
  // A level not yet reached takes no tap, whichever track it is on.
  node.Get<Button>().SetInteractable(reached);
  // Goes by the row and the tier, so a level still ahead shows its ad mark as well. Any bought
  // tier removes the mark, in line with OnClickRewardIcon, which then asks for no ad.
  const bool adMarked = purchaseType == Free && tier == Free && data.price_type_n == E_PriceType::Ad;
  // The count decides which of the two marks stands in the corner: the ticket if at least one is
  // held, otherwise the ad.
  const int tickets = GameRoot::UDS().GetItemCount(E_ItemType::Ticket_SKip_Ads).ToInt();
  adIcon->SetActive(adMarked && tickets == 0);
  adSkipTicketIcon->SetActive(adMarked && tickets > 0);
}

void Item_AdventurePassReward::OnClick() {
  // The callback is empty until SetData has run, and calling an empty std::function throws.
  if (onClick) onClick(*this);
}

// --- A level ---

float Item_AdventurePass::Width() const { return kRowWidth; }

// CentreOnLevel and PassGaugeShare count with the same kRowHeight, so the height has to be equal
// for all rows.
float Item_AdventurePass::Height() const { return kRowHeight; }

// The disc lies in another layer and doesn't follow the row's active state by itself. Without this
// pair, discs of rows out of view would be left standing over the gauge.
void Item_AdventurePass::OnEnable() { disc->SetActive(true); }

void Item_AdventurePass::OnDisable() { disc->SetActive(false); }

void Item_AdventurePass::OnDestroy() {
  // Not being a child of the row, the disc wouldn't go with it. The test covers a disc that is not
  // set.
  if (disc) disc->Destroy();
}

// Runs again with another level when the row is reused, so whatever depends on the level must be
// set here anew. The list's own click callback is left unnamed and unused, as the cells handle
// their taps.
void Item_AdventurePass::UpdateSlot(const PassData& data, std::function<void(const PassData&)>) {
  passData = &data;
  levelText->SetText(fmt::format("{}", data.level));
  // One handler serves the three cells; the cell passes itself along, which tells the handler the
  // track and the level.
  const auto click = Bind(*this, [this](Item_AdventurePassReward& cell) { OnClickRewardIcon(cell); });
  rewardN->SetData(Free, data, click);
  rewardE->SetData(Elite, data, click);
  rewardM->SetData(Master, data, click);
}

// Sorts a tap by what stands in its way: level, tier, then ad. On a Free pass at level 12 with the
// first open ad level at 5, a tap on 3 takes 1 to 4, a tap on 5 shows the ad, and a tap on 8 asks
// for the earlier reward first.
void Item_AdventurePass::OnClickRewardIcon(Item_AdventurePassReward& clickedReward) {
  const AdventurePassRecord& pass = Pass();
  const int level = clickedReward.GetPassData()->level;
  if (pass.Level < level) return;
  if (pass.PassPurchaseType < clickedReward.GetPassPurchaseType()) {
    if (AdventurePassPopup* popup = OpenPassPopup()) popup->OnClickShowBuyPass();
    return;
  }
  // A bought tier needs no ads, so one tap on an unlocked cell collects what is waiting on the
  // tracks it covers, not just the tapped reward.
  if (pass.PassPurchaseType != Free) return RecieveReward(ALL);
  const int adLevel = adventure::FirstOpenAdLevel(pass);
  if (adLevel == -1) return RecieveReward(ALL);
  if (level < adLevel) return RecieveReward(BEFORE_AD);
  if (level > adLevel) {
    PopupManager::Instance().ShowAlert(Term("Popup/PopupEvent_Receive_First"));
    return;
  }
  GameRoot::Ads().ShowRewardAd(E_AdReward::AdventurePassFree, E_ResetType::Never,
                               Bind(*this,
                                    [this](bool earned) {
                                      // An ad that earned nothing leaves the record untouched.
                                      // RecieveReward reads the record afresh, so the stretch to
                                      // take is worked out when the ad ends, not when it was
                                      // tapped.
                                      if (earned) RecieveReward(WITH_AD);
                                    }),
                               "adventure_pass_reward");
}

void Item_AdventurePass::RecieveReward(E_PassRewardRecieveType recieveType) {
  AdventurePassRecord& pass = Pass();
  const std::vector<int> rewards = adventure::TakePassRewards(pass, recieveType);
  // A tap on a reward already taken can end here, with no save, popup or log entry.
  if (rewards.empty()) return;
  for (const int rewardIdx : rewards) GameRoot::UDS().AddItem(rewardIdx);
  // Follows both the marking and the granting, so the save holds the items together with the
  // levels they came from.
  GameRoot::UDS().Save(true);
  PopupManager::Instance().ShowRewardPopup(rewards);
  // Refreshes the whole list and not just this row, since one tap can take rewards on many levels.
  // The popup is looked up again because it may have closed in the meantime.
  if (AdventurePassPopup* popup = OpenPassPopup()) popup->UpdatePassList();
  // Logs the level the pass has reached, not the level tapped.
  Const::SendAdventureLog("m_gal_pass", {{"pass_idx", pass.Level}});
}

// --- A pass quest ---

namespace {

/// A visit and the energy spent count by playing on: there is nothing to fly to.
bool CountsByPlaying(E_AdventureQuestType type) {
  return type == E_AdventureQuestType::Adventure_Visit_Today || type == E_AdventureQuestType::Adventure_Use_Energy;
}

}  // namespace

void Item_AdventurePassQuest::UpdateSlot(const AdventureQuestData& data) {
  questData = &data;
  // Requires an adventure record to exist by the time the quests are filled.
  AdventureRecord& record = *GameRoot::UDS().GetAdventureRecord();
  const bool daily = data.reset_type == E_ResetType::Daily;
  daiilyContainer->SetActive(daily);
  specialContainer->SetActive(!daily);
  // The enumerator's name forms the text keys: Adventure_Visit_Today looks up
  // Name/Type_Adventure_Visit_Today and Desc/Adventure_Visit_Today. Renaming an enumerator
  // therefore means renaming its terms.
  const std::string name = EnumName(data.type);
  titleDaily->SetText(fmt::format("<color=#FFEEA1>{}</color> {}", Term("Name/Type_" + name), Term("Desc/" + name)));
  countDaily->SetText(fmt::format("{}/{}", record.GetQuestProgressCount(data.index), data.count));
  pointDaily->SetText(fmt::format("{}", data.point));
  clearContainer->SetActive(IsListed(record.CompleteQuestList, data.index));
  // OnClick makes the same test, so a quest without a target is refused there as well.
  rowButton->Get<Button>().SetInteractable(!CountsByPlaying(data.type));
}

void Item_AdventurePassQuest::OnClick() {
  if (!questData) return;
  const E_AdventureQuestType type = questData->type;
  if (CountsByPlaying(type)) return;
  PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Adventure_Move_To_Target"),
                                     Bind(*this, &Item_AdventurePassQuest::MoveToTarget), false);
}

namespace {

// Quest types outside these four have no object to fly to, and MoveToTarget answers them with the
// alert that nothing was found.
std::optional<E_AdventureObjectType> TargetOf(E_AdventureQuestType type) {
  switch (type) {
    case E_AdventureQuestType::Adventure_Enter_Asteroid:
      return E_AdventureObjectType::Asteroid;
    case E_AdventureQuestType::Adventure_Enter_Capsule:
      return E_AdventureObjectType::Capsule;
    case E_AdventureQuestType::Adventure_Enter_Satelite:
      return E_AdventureObjectType::Satellite;
    case E_AdventureQuestType::Adventure_Enter_RandomCapsule:
      return E_AdventureObjectType::RandomCapsule;
    default:
      return std::nullopt;
  }
}

/// Flies to the nearest object of the kind. It asks the scene afresh, since it runs after the popup has gone.
void FlyToNearest(E_AdventureObjectType kind) {
  AdventureManager* manager = AdventureManager::Instance();
  if (!manager || !manager->ship || !manager->adventureMap) return;
  SpaceShip& ship = *manager->ship;
  AdventureObject* nearest = nullptr;
  for (const Ref<AdventureObject>& obj : manager->adventureMap->objects) {
    // Skips objects that are gone, of another kind or not active at the moment.
    if (!obj || obj->type != kind || !obj->node.IsActive()) continue;
    // The first match is taken as it is, and later ones replace it when strictly nearer, so the
    // earlier of two equally distant objects wins.
    if (!nearest || Distance(obj->node.Position(), ship.node.Position()) <
                        Distance(nearest->node.Position(), ship.node.Position())) {
      nearest = obj.Get();
    }
  }
  if (nearest) ship.StartAutoMovement(nearest->node);
}

}  // namespace

// The checks come before the popup closes, so the alert appears with the pass still open. They
// don't look for an object of the right kind; if there is none, FlyToNearest leaves the ship as it
// was.
void Item_AdventurePassQuest::MoveToTarget() {
  AdventureManager* manager = AdventureManager::Instance();
  const std::optional<E_AdventureObjectType> kind = questData ? TargetOf(questData->type) : std::nullopt;
  if (!manager || !manager->ship || !manager->adventureMap || manager->adventureMap->objects.empty() || !kind) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Adventure_Not_Found"));
    return;
  }
  AdventurePassPopup* popup = OpenPassPopup();
  if (!popup) return;
  const E_AdventureObjectType target = *kind;
  // Set before closing, so that the flight begins once the popup is destroyed. The listener
  // captures the kind by value and not this row, which goes away with the popup.
  popup->SetOnDestroyListener([target] { FlyToNearest(target); });
  popup->OnClickClose();
}

// --- The popup ---

void AdventurePassPopup::Start() {
  RootPopup::Start();
  adventure::PlayOwnTune(*this, "bgm_adventure_pass");
  tabs->SetOnClickTabListener(Bind(*this, &AdventurePassPopup::OnClickTabMenu));
  OnClickTabMenu(0);
  Every(1, [this] { CheckLeftTime(); });

  // Leaves the price as built if the store has no such row.
  const auto price = [](Ref<Shop_Price_Info>& info, int index) {
    if (const StoreData* row = StoreData::StoreDataMap.Find(index)) info->SetPrice(*row);
  };
  price(elitePassPriceInfo, kElitePass);
  price(masterPassPriceInfo, kMasterPass);
  price(masterPassDiscountInfo, kMasterUpgrade);
  // The full Master price, which the upgrade card shows crossed out beside the upgrade's own.
  price(masterPassDiscountOriginInfo, kMasterPass);
  for (int i = 0; i < std::ssize(kPreviewLevels); ++i) {
    const PassData* row = RowOfLevel(kPreviewLevels[i]);
    if (!row) continue;
    elitePassRewards.at(i)->SetItem(row->reward_e);
    masterPassRewards.at(i)->SetItem(row->reward_m);
    // The second half of the six tiles: i = 0 fills tile 3 with the Elite reward of level 10, i =
    // 2 fills tile 5 with that of level 50.
    masterPassRewards.at(i + 3)->SetItem(row->reward_e);
  }
  ShowRows();
  // The quest rows are made and filled once, here. UpdateUI and UpdatePassList don't touch them.
  for (const AdventureQuestData* quest : Const::GetAdventureQuestDatas(E_AdventureQuestCategory::PASS)) {
    PassQuestRow(quest->index).AddTo(*passQuestContainer).Get<Item_AdventurePassQuest>().UpdateSlot(*quest);
  }
  UpdateUI();
}

void AdventurePassPopup::ShowRows() {
  // The list gets its own copy of the table's rows.
  std::vector<PassData> rows;
  for (const PassData* row : Const::GetPassDatas()) rows.push_back(*row);
  passListView->SetDataSource(std::move(rows));
  passListView->UpdatePassProgress();
  // The level before the first free reward still waiting, or before the level reached, stands in the middle.
  const int level = Pass().Level;
  // At level 12 with free levels 1 to 6 taken, the target is 7 and the list centres on 6. With
  // nothing waiting it stays at 12 and the list centres on 11.
  int target = level;
  for (int l = 1; l <= level; ++l) {
    if (RowOfLevel(l) && !IsListed(Pass().RecievedRewards_N, l)) {
      target = l;
      break;
    }
  }
  // For a target of 1 or 2 the list is left at its top.
  if (target >= 3) passListView->CentreOnLevel(target - 1);
  passListView->UpdateVisibleItems();
}

void AdventurePassPopup::UpdateUI() {
  const AdventurePassRecord& pass = Pass();
  passLevelText->SetText(fmt::format("{}", pass.Level));
  passLevelProgress->SetValue(static_cast<float>(pass.Exp) / AdventurePassRecord::kExpPerLevel);
  // The 100 is written out here while the bar divides by kExpPerLevel, so the two belong together
  // in any change.
  passLevelProgressText->SetText(fmt::format("{}/100", pass.Exp));
  // Master includes Elite, so a Master pass checks both heads.
  for (const Ref<Node>& part : elitePassOnOffObjs) part->SetActive(pass.PassPurchaseType >= Elite);
  for (const Ref<Node>& part : masterPassOnOffObjs) part->SetActive(pass.PassPurchaseType == Master);
  CheckLeftTime();
}

void AdventurePassPopup::CheckLeftTime() {
  leftTimeText->SetText(adventure::LeftTimeText(Pass().EndDate - TimeSystem::GetCurTime()));
}

// Called after a claim or a purchase. A purchase can raise the level, so the gauge and the header
// are redone along with the cells.
void AdventurePassPopup::UpdatePassList() {
  passListView->ForceUpdate();
  passListView->UpdatePassProgress();
  UpdateUI();
}

void AdventurePassPopup::OnClickTabMenu(int menuIndex) {
  rewardFragment->SetActive(menuIndex == 0);
  questFragment->SetActive(menuIndex == 1);
}

void AdventurePassPopup::OnClickShowBuyPass() {
  // A Free pass is offered Elite and Master, an Elite pass the upgrade alone, and a Master pass
  // nothing, so the card stays closed.
  const E_PassPurchaseType tier = Pass().PassPurchaseType;
  elitePassPurchaseBtn->SetActive(tier == Free);
  masterPassPurchaseBtn->SetActive(tier == Free);
  masterPassDiscountBtn->SetActive(tier == Elite);
  if (tier != Master) buyCardAnimator->Play("BuyCard_Show");
}

void AdventurePassPopup::OnClickHideBuyPass() {
  // Reached from the close button and from the alert after a purchase. The test keeps the hiding
  // clip from running on a card already gone.
  if (buyCard->IsActiveSelf()) buyCardAnimator->Play("BuyCard_Hide");
}

void AdventurePassPopup::OnClickPurchase(int type) {
  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::oth_prod;
  // Remembered from before the purchase and captured by the callback, which needs the old tier
  // after the record has been given the new one.
  const E_PassPurchaseType held = Pass().PassPurchaseType;
  // Elite can be bought from Free alone, and nothing can be bought on top of Master. A tap that
  // fails this does nothing.
  if ((type == 0 && held != Free) || (type != 0 && held == Master)) return;
  const int index = type == 0 ? kElitePass : type == 1 ? kMasterPass : kMasterUpgrade;
  const StoreData* row = StoreData::StoreDataMap.Find(index);
  if (!row) return;
  GameRoot::UDS().Purchase(
      *row, {.purchaseResultCallback =
                 Bind(*this,
                      [this, type, held](bool success) {
                        // A failed purchase leaves the record and the open offers as they were.
                        if (!success) return;
                        AdventurePassRecord& pass = Pass();
                        pass.PassPurchaseType = type == 0 ? Elite : Master;
                        // The ten levels are a gift of the first tier bought, over the top level too.
                        if (held == Free) pass.Level += kBonusLevels;
                        GameRoot::UDS().Save(true);
                        PopupManager::Instance().ShowAlert(
                            Term(type == 0 ? "AlertMsg/Msg_Elite_Pass_Purchase" : "AlertMsg/Msg_Master_Pass_Purchase"),
                            Bind(*this, &AdventurePassPopup::OnClickHideBuyPass));
                        UpdatePassList();
                      }),
             .showPurchaseRewardPopup = false});
}

// --- The list ---

void Adventure_PassList::UpdatePassProgress() {
  const int rows = static_cast<int>(Const::GetPassDatas().size());
  // Spans the rows without the padding, the same height PassGaugeShare divides by.
  passProgress->node.Get<RectTransform>().SetHeight(RowsHeight(rows));
  passProgress->SetValue(adventure::PassGaugeShare(Pass().Level, rows));
}

// Level 6 at index 5 has its middle at 6 + 174 * 5 + 83 = 959; in a view 700 high the offset
// becomes 959 - 350 = 609. A level not in the list leaves the scrolling alone.
void Adventure_PassList::CentreOnLevel(int level) {
  const auto row = std::ranges::find(dataList, level, &PassData::level);
  if (row == dataList.end()) return;
  const float middle = topOffset + (kRowHeight + kRowGap) * static_cast<float>(row - dataList.begin()) + kRowHeight / 2;
  // The view's size and MaxOffset are needed next, and both depend on the layout being up to date.
  LayOutNow(node);
  // The clamp holds the first and last levels at the ends of the list, where they can't reach the
  // middle.
  scrollView->SetOffset(std::clamp(middle - node.GetRect()->Size().y / 2, 0.0f, scrollView->MaxOffset()));
}

void Adventure_PassList::SetItemPosition(RectTransform& slot, int index) const {
  // The base call places the row first, since the disc then copies the position it was given.
  RecycleScrollView::SetItemPosition(slot, index);
  slot.node.Get<Item_AdventurePass>().disc->SetLocalPosition(slot.node.LocalPosition());
}

float adventure::PassGaugeShare(int level, int rows) {
  // Keeps the division below from a height of -8, which RowsHeight gives for no rows.
  if (rows <= 0) return 0;
  // The gold ends in the gap below the level's row, and the dark share lies under it.
  const float reached = (kRowHeight + kRowGap) * static_cast<float>(std::max(level, 0)) - kRowGap / 2;
  // At level 3 of 10 rows, 518 of 1732 is gold and the dark share is about 0.70. Level 0 comes out
  // slightly above 1 and the last level slightly below 0, and the clamp brings both into range.
  return Clamp01((RowsHeight(rows) - reached) / RowsHeight(rows));
}

// --- The button ---

void Adventure_PassButton::Start() {
  // Sets the dot at once instead of leaving it as built until the timer's first second has passed.
  CheckRedDot();
  Every(1, [this] {
    if (node.IsActive()) CheckRedDot();
  });
}

void Adventure_PassButton::CheckRedDot() {
  // Asks for the record directly because this button may run while there is no pass, where Pass()
  // would throw. Without a record the dot is off.
  const AdventurePassRecord* pass = GameRoot::UDS().GetAdventurePassRecord();
  redDot->SetActive(pass && adventure::HasPassReward(*pass));
}

}  // namespace velkaro
