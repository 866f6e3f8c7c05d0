#include <cmath>

#include "engine/anim/Animator.h"
#include "game/adventure/AdventureFrame.h"
#include "game/adventure/AdventurePassPopup.h"
#include "game/adventure/Adventure_AdjustBannerAdsForPopup.h"
#include "game/adventure/Adventure_PassList.h"
#include "game/adventure/Item_AdventurePass.h"
#include "game/adventure/Item_AdventurePassReward.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/TabGroup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// The list's layout, which the gauge follows.
constexpr float kCellSize = Item_AdventurePass::kCellSize;
constexpr float kCellGap = Item_AdventurePass::kCellGap;
constexpr float kDiscSize = Item_AdventurePass::kDiscSize;
constexpr float kRowWidth = Item_AdventurePass::kWidth;
constexpr float kRowHeight = Item_AdventurePass::kHeight;
constexpr float kDiscX = Item_AdventurePass::kDiscX;
constexpr float kRowGap = Adventure_PassList::kRowGap;
constexpr float kListPadding = Adventure_PassList::kPadding;
constexpr float kGaugeWidth = 16;
/// Below the lists, over the screen's edge or the banner.
constexpr float kBottomRoom = 24;
/// A tier's offer fills the dialog's width: the six previews of the Master pass fit across it.
constexpr float kOfferWidth = 524;
constexpr float kOfferPadding = 18;
constexpr float kPreviewSize = 76;
/// About half a quest's row.
constexpr float kQuestFade = 60;

ui::Element RewardCell(Ref<Item_AdventurePassReward>& bind, const char* name) {
  return ui::Widget<Item_AdventurePassReward>([name](Item_AdventurePassReward& cell) {
           const auto face = ui::Stack(
               theme::Glow(theme::kGold, 150).Bind(cell.activeEff),
               theme::ItemTile(104).Do(theme::TapThrough).Bind(cell.rewardIcon),
               // Top left, clear of the count along the bottom: the ad marks there are only ever on the free track.
               theme::Icon("Lock", 40).Anchor(anchor::kTopLeft).At(-6, 6).Bind(cell.lockIcon),
               theme::Icon("Check", 56).Bind(cell.clear),
               theme::Icon("Ad", 36).Anchor(anchor::kTopLeft).Bind(cell.adIcon),
               theme::ItemIcon(E_ItemType::Ticket_SKip_Ads, 36).Anchor(anchor::kTopLeft).Bind(cell.adSkipTicketIcon),
               theme::RedDot().Bind(cell.redDot));
           return theme::Tappable(name, face).Size(112).OnTap(cell, &Item_AdventurePassReward::OnClick);
         })
      .Bind(bind);
}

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
  constexpr float kWidth = kCellSize + kCellGap;
  constexpr float kCheck = 30;
  const auto head = [](const char* term) { return theme::Text(Term(term), Style::Small).MaxWidth(kWidth); };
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
  return ui::Widget<Slider>([](Slider& slider) {
           slider.vertical = true;
           const auto unreached = ui::Solid(theme::kInk.WithAlpha(0.85f)).Fill().Bind(slider.fill);
           return ui::Solid(theme::kGold).Add(unreached).Add(ui::Solid(kWhite.WithAlpha(0.35f)).Width(4).FillHeight());
         })
      .Width(kGaugeWidth)
      .Anchor(anchor::kTop)
      .At(kDiscX, -kListPadding);
}

/// Only the rows in view are built, and they are handed on to the levels that come into view. The cut through the rows
/// beyond the view fades, with an arrow while more lie below.
ui::Element PassList(AdventurePassPopup& popup) {
  const auto layers = ui::Stack(ui::Stack().Fill().Name("Rows"), Gauge(), ui::Stack().Fill().Name("Discs"));
  return theme::CuedScroll(layers, {.fade = kRowHeight * 0.45f}).Do([&popup](Node& cued) {
    Node& view = cued.Get<ScrollCue>().scroll->node;
    auto& list = view.Add<Adventure_PassList>();
    Node& content = view.Get<ScrollView>().content->node;
    list.slotLayer = content.Find("Rows");
    list.discContainer = content.Find("Discs");
    list.passProgress = content.FindInChildren<Slider>();
    list.slotTemplate = PassRow(list);
    list.spacing = kRowGap;
    list.topOffset = kListPadding;
    // The pitch counts a gap below the last row too.
    list.bottomOffset = kListPadding - kRowGap;
    list.bufferCount = 2;
    popup.passListView = list;
  });
}

/// A price that no longer holds, crossed out.
ui::Element StruckPrice(Ref<Shop_Price_Info>& price) {
  return ui::Stack(Shop_Price_Info::Row().Bind(price).Alpha(0.7f),
                   ui::Solid(theme::kRed).Height(5).FillWidth().Rotate(-8).Name("Strike"));
}

/// What a tier gives, a line each.
ui::Element Gives(const std::vector<std::string>& lines) {
  return ui::Column({.gap = 4, .align = Align::Start}, ui::Each(lines, [](const std::string& line) {
                      return ui::Row({.gap = 8}, theme::Icon("Check", 30),
                                     theme::Text(line, Style::CardNote)
                                         .Wrap()
                                         .Width(kOfferWidth - 2 * kOfferPadding - 38)
                                         .AlignText(TextAlign::Left));
                    }));
}

/// The tiers for sale in a dialog over the pass, each with what it gives, a preview of its rewards and its price. The
/// card shows only the tiers that the player can still buy.
ui::Element BuyCard(AdventurePassPopup& popup) {
  const auto previews = [&](int count, std::vector<Ref<IconItem>>& icons) {
    return ui::Row({.gap = 6}, ui::Repeat(count, [&](int) { return theme::ItemTile(kPreviewSize).Bind(icons); }));
  };
  const auto offer = [&](const char* name, const char* term, Ref<Shop_Price_Info>& price, Ref<Node>& button, int type,
                         const std::vector<std::string>& gives, ui::Element shown) {
    return theme::Well(ui::Column({.gap = 8}, theme::Text(Term(term), Style::CardTitle), Gives(gives), std::move(shown),
                                  theme::Button(name, Shop_Price_Info::Row().Bind(price), theme::Hue::Gold)
                                      .Size(300, 96)
                                      .OnTap([&popup, type] { popup.OnClickPurchase(type); })))
        .Width(kOfferWidth)
        .Bind(button);
  };
  const std::string levels = Term("Popup/Popup_Adventure_Pass_Gives_Levels", AdventurePassPopup::kBonusLevels);
  const std::string faster = Term("Popup/Popup_Adventure_Pass_Gives_Faster", std::lround(kMasterPassTimeSaving * 100));
  const auto offers = ui::Column(
      {.gap = 14},
      offer("Btn_BuyElite", "Popup/Popup_Adventure_Pass_Elite", popup.elitePassPriceInfo, popup.elitePassPurchaseBtn, 0,
            {Term("Popup/Popup_Adventure_Pass_Gives_Elite"), levels}, previews(3, popup.elitePassRewards)),
      offer("Btn_BuyMaster", "Popup/Popup_Adventure_Pass_Master", popup.masterPassPriceInfo,
            popup.masterPassPurchaseBtn, 1, {Term("Popup/Popup_Adventure_Pass_Gives_Master"), levels, faster},
            previews(6, popup.masterPassRewards)),
      offer("Btn_BuyMasterUpgrade", "Popup/Popup_Adventure_Pass_Upgrade", popup.masterPassDiscountInfo,
            popup.masterPassDiscountBtn, 2, {Term("Popup/Popup_Adventure_Pass_Gives_Upgrade"), faster},
            StruckPrice(popup.masterPassDiscountOriginInfo)));
  const auto window = theme::DialogWindow(Term("Popup/Popup_Adventure_Pass_Buy"), offers, {.hue = theme::Hue::Gold},
                                          theme::IconButton("Btn_HideBuyPass", "Close", theme::Hue::Red)
                                              .OnTap(popup, &AdventurePassPopup::OnClickHideBuyPass));
  // The holder stays active, so that its animator can bring the card in.
  return ui::Stack(ui::Stack(ui::Solid(kBlack.WithAlpha(0.7f)).Fill().BlocksTaps(), ui::Element(window).Name("Offers"))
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
  Node& offers = *buyCard.Find("Offers");
  animator.AddClip("BuyCard_Show", 0.3f)
      .Active(buyCard, {{0, true}})
      .Fade(buyCard, {{0, 0}, {0.2f, 1}})
      .MoveY(offers, {{0, -120, Ease::OutBack}, {0.3f, 0}})
      .Scale(offers, {{0, 0.92f, Ease::OutBack}, {0.3f, 1}});
  animator.AddClip("BuyCard_Hide", 0.2f)
      .Fade(buyCard, {{0, 1}, {0.2f, 0}})
      .MoveY(offers, {{0, 0, Ease::InQuad}, {0.2f, -120}})
      .DeactivateAtEnd(buyCard);
}

}  // namespace

void AdventurePassPopup::Build(Node& root) {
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
  const auto quests = theme::CuedScroll(ui::Column({.gap = 8}).FillWidth().Padding(6).Bind(popup.passQuestContainer),
                                        {.fade = kQuestFade})
                          .Fill()
                          .Hidden()
                          .Bind(popup.questFragment);
  const auto tabs = theme::Tabs({{"Btn_PassTab_Reward", Term("Popup/Popup_Adventure_Pass_Rewards")},
                                 {"Btn_PassTab_Quest", Term("Popup/Popup_Adventure_Pass_Quests")}})
                        .Bind(popup.tabs);
  const auto body = ui::Column({.gap = 14}, theme::Ribbon(Term("Popup/Popup_Adventure_Pass_Title"), theme::Hue::Gold),
                               header, tabs, ui::Stack(rewards, quests).Width(640).Flex())
                        .Fill({0, 40, 0, kBottomRoom})
                        .With<Adventure_AdjustBannerAdsForPopup>();
  adventure::BuildFullScreen(root, {Color::Hex(0x1b1446), Color::Hex(0x4b2a8a)}, body, nullptr, {BuyCard(popup)});
  AddBuyCardClips(*popup.buyCardAnimator, *popup.buyCard);
}

namespace {

const Template kPass{AdventurePassPopup::kKey, AdventurePassPopup::Build};

}  // namespace
}  // namespace velkaro
