/*
 * Builds and drives the season's ranking popup, with a paged list of players on one tab and the
 * rewards of each tier on the other. Build lays out both panels and binds their nodes; Start then
 * listens to the tabs and fills the first page. OnClickLoadMore appends further pages, with
 * loadCount telling how many are already shown. The tier list is built when its tab is first
 * opened. Both row widgets follow the same pattern: Describe makes the layout, then SetData or
 * SetTier fills it. Tab changes, further pages and name editing first need a connection.
 */
#include "game/events/OneTimeRankingPopup.h"

#include "base/Random.h"
#include "base/Text.h"
#include "engine/Time.h"
#include "engine/render/Label.h"
#include "engine/task/Wait.h"
#include "engine/ui/ScrollView.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/OneTimeRankGradeIcon.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/TabGroup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr float kRowWidth = 620;
// These indices follow the order in which Build lists the tabs, and OnClickTab compares against
// them, so the two must change together.
constexpr int kRankTab = 0;
constexpr int kRewardTab = 1;
// Each tier row is built with this many tiles; SetTier fills no more than these, however many
// rewards the tier has.
constexpr int kMostTierRewards = 2;

EventOneTimeRecord* Season() { return GameRoot::UDS().GetOneTimeRecord(); }

// Tells the player about a missing connection itself, so callers just return on false.
bool CheckNetwork() {
  if (Const::CheckInternetConnection()) return true;
  PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Check_Internet"));
  return false;
}

/// One tier of ranks with what it pays; the tiers that the player's rank would be paid are lit.
class Item_OneTimeRankRewardList final : public Component {
 public:
  static ui::Element Describe(const EventTheme& theme) {
    return ui::Widget<Item_OneTimeRankRewardList>([theme](Item_OneTimeRankRewardList& item) {
      // Kept in the widget because SetTier chooses its colours from the theme after the layout is
      // done.
      item.theme = theme;
      const auto tiles =
          ui::Row({.gap = 10},
                  ui::Repeat(kMostTierRewards, [&item](int) { return theme::ItemTile(96).Bind(item.rankRewards); }));
      const auto face =
          ui::Row({.gap = 14}, theme::Text(Style::Label).Width(230).Bind(item.rankText), ui::Spacer(), tiles)
              .Padding(22, 8)
              .Fill();
      return ui::Stack(ui::Image("UI/Rounded").Fill().Stretched().Bind(item.bg), face,
                       theme::Badge(Term("Page/Ranking_You_Here"), theme::Hue::Green)
                           .Anchor(anchor::kTopLeft, anchor::kCenter)
                           .At(90, -2)
                           .Bind(item.includeRankObj))
          .Size(kRowWidth, 124);
    });
  }

  void SetTier(int tier, bool isInclude) {
    const std::vector<int> rewards = Const::GetEventRankReward(Const::GetOneTimeEventGroup(), tier);
    // Runs over the tiles, not the rewards: a tier with one reward fills the first tile and hides
    // the second.
    for (size_t i = 0; i < rankRewards.size(); ++i) {
      rankRewards[i]->node.SetActive(i < rewards.size());
      if (i < rewards.size()) rankRewards[i]->SetItem(rewards[i]);
    }
    const auto [first, last] = Const::ConvertTierToRankRange(tier);
    rankText->SetText(Term("Common/Common_Rank", {{"{min}", std::to_string(first)}, {"{max}", std::to_string(last)}}));
    includeRankObj->SetActive(isInclude);
    bg->color = theme.isOdd ? (isInclude ? theme::kTowerTierLit : theme::kTowerTierPlain)
                            : (isInclude ? theme::kBalloonTierLit : theme::kBalloonTierPlain);
    // Only the tower's plain tiers are dark enough for white words.
    const bool isLight = isInclude || !theme.isOdd;
    rankText->color = isLight ? theme::kInk : kWhite;
    rankText->style.outline = isLight ? 0 : 0.1f;
  }

  Ref<Image> bg;
  Ref<Label> rankText;
  std::vector<Ref<IconItem>> rankRewards;
  Ref<Node> includeRankObj;
  EventTheme theme;
};

const Template kTower{"PopupOneTimeEvent_Ranking", OneTimeRankingPopup::BuildTower};
const Template kBalloons{"PopupOneTimeEvent_Ranking_Down", OneTimeRankingPopup::BuildBalloons};

}  // namespace

// The row is laid out without data: all three medals, the disc and the number share one spot, and
// SetData decides which of them show.
ui::Element Item_OneTimeRankList::Describe(const EventTheme& theme, bool isMine) {
  return ui::Widget<Item_OneTimeRankList>([theme, isMine](Item_OneTimeRankList& row) {
    row.theme = theme;
    const auto medals =
        ui::Stack(ui::Repeat(3,
                             [&row, &theme](int index) {
                               return ui::Image(theme.Art(fmt::format("Medal_{}", index + 1)))
                                   .Anchor(anchor::kCenter)
                                   .Bind(row.top3RankIcon);
                             }),
                  ui::Image("UI/Disc_Violet").Size(64).Anchor(anchor::kCenter).Bind(row.defaultRankIcon),
                  theme::Text(Style::Label).Bind(row.rankText))
            .Size(84, 84);
    const auto face =
        ui::Row({.gap = 14}, medals, theme::Text(Style::Label).AlignText(TextAlign::Left).Flex().Bind(row.nameText),
                theme::RankGradeIcon(56).Bind(row.gradeIcon),
                theme::Text(Style::Label).Tint(theme::kGold).Width(150).AlignText(TextAlign::Right).Bind(row.scoreText))
            .Padding(14, 4)
            .Fill();
    // The plate until data arrives. SetData sets it again from the user's IsMe, so isMine matters
    // for a player's row that has no ranking data to show.
    const Color plate = isMine ? theme.Accent().WithAlpha(0.35f) : Color::Hex(0x000000, 0.25f);
    return ui::Stack(ui::Image("UI/Rounded").Fill().Stretched().Tint(plate).Bind(row.meBackground), face)
        .Size(kRowWidth, kHeight);
  });
}

// The rank counts from 1. Rank 2 shows the second medal alone, rank 7 shows the disc with "7" on
// it, and a rank below 1 shows just "-", with neither medal nor disc.
void Item_OneTimeRankList::SetData(int rank, const RankUser& ru) {
  rankUser = ru;
  for (int i = 0; i < std::ssize(top3RankIcon); ++i) top3RankIcon[i]->SetActive(rank == i + 1);
  defaultRankIcon->SetActive(rank > 3);
  rankText->node.SetActive(rank > 3 || rank < 1);
  rankText->SetText(rank >= 1 ? std::to_string(rank) : "-");
  nameText->SetText(event::AsTyped(ru.Nickname));
  // The player's row is told by its plate; green on the plate's colour would be hard to read.
  nameText->color = kWhite;
  scoreText->SetText(Text::Grouped(static_cast<double>(ru.Score)));
  gradeIcon->SetScore(ru.Score);
  meBackground->Get<Image>().color = ru.IsMe ? theme.Accent().WithAlpha(0.35f) : Color::Hex(0x000000, 0.25f);
}

void OneTimeRankingPopup::Build(Node& root, EventTheme theme) {
  auto& popup = root.Add<OneTimeRankingPopup>();
  popup.theme = theme;

  // The button lives inside the scrolled column, as a sibling of the rows, so it has to be moved
  // to the end whenever rows are added.
  const auto loadMore = theme::Button("Btn_LoadMore",
                                      ui::Stack(theme::Text(Term("Page/Ranking_Load_More")).Bind(popup.loadMoreInfo),
                                                theme::Spinner(56).Hidden().Bind(popup.loadMoreLoading)),
                                      theme::Hue::Violet)
                            .Size(kRowWidth, 84)
                            .OnTap(popup, &OneTimeRankingPopup::OnClickLoadMore)
                            .Hidden()
                            .Bind(popup.loadMoreObj);
  const auto rankList =
      theme::CuedScroll(ui::Column({.gap = 8}).Padding({0, 6, 0, 6}).Add(loadMore).Bind(popup.rankListContent))
          .Flex()
          .FillWidth();
  // Placed outside the scroll, so the player's row and the name button stay in view while the list
  // moves.
  const auto mine = ui::Column(
      {.gap = 6}, theme::Text(Term("Page/Ranking_Me"), Style::Small),
      Item_OneTimeRankList::Describe(theme, true).Bind(popup.myRankItem),
      theme::Button("Btn_EditName",
                    ui::Row({.gap = 8}, theme::Icon("Settings", 40), theme::Text(Term("Page/Ranking_Edit_Name"))),
                    theme::Hue::Blue)
          .Size(320, 84)
          .OnTap(popup, &OneTimeRankingPopup::OnClickEditName));
  const auto ranks = ui::Column({.gap = 10}, rankList, mine).Fill().Bind(popup.rankContainer);
  // Starts hidden to match the first tab; OnClickTab later shows one panel and hides the other.
  const auto rewards =
      ui::Column({.gap = 10}, theme::Text(Term("Page/Ranking_Reward_Desc"), Style::Muted).Wrap(),
                 theme::CuedScroll(ui::Column({.gap = 10}).Bind(popup.rankRewardListContent)).Flex().FillWidth())
          .Fill()
          .Hidden()
          .Bind(popup.rewardContainer);
  const auto content = ui::Column(
      {.gap = 12},
      theme::Tabs({{"Tab_Ranking", Term("Page/Ranking_Tab_Rank")}, {"Tab_Rewards", Term("Page/Ranking_Tab_Reward")}})
          .Bind(popup.menuTabs),
      ui::Stack(ranks, rewards).Size(kRowWidth, 930));
  theme::Dialog(root, Term(theme.isOdd ? "Page/Ranking_Title_A" : "Page/Ranking_Title_B"), content,
                {.width = 700, .hue = theme.isOdd ? theme::Hue::Blue : theme::Hue::Gold, .dark = true});
}

void OneTimeRankingPopup::Start() {
  RootPopup::Start();
  menuTabs->SetOnClickTabListener(Bind(*this, &OneTimeRankingPopup::OnClickTab));
  InitRankList();
}

// Appends to the list without clearing it, so it counts on being run once, on an empty list.
// Without a season it leaves the list empty and the load button hidden.
void OneTimeRankingPopup::InitRankList() {
  EventOneTimeRecord* season = Season();
  if (!season) return;
  const int count = static_cast<int>(season->GetRankList().size());
  AddRows(0, std::min(count, maxLoadCount));
  RefreshMyRank();
  // A full first page is taken as a sign that more may follow. With 12 players the button stays
  // hidden.
  loadMoreObj->SetActive(count >= maxLoadCount);
  // The new rows were added behind the button. The list holds at most 100 rows, the first 20 and
  // four more pages, so 999 lies past them all.
  loadMoreObj->SetSiblingIndex(999);
  loadCount = 1;
}

// Needs a season, which both callers check first. `first` is a zero-based position in the list, so
// the row for list[20] gets rank 21. Running past the end of the list just stops the loop.
void OneTimeRankingPopup::AddRows(int first, int count) {
  const std::vector<RankUser> list = Season()->GetRankList();
  for (int i = first; i < first + count && i < std::ssize(list); ++i) {
    Node& row = Item_OneTimeRankList::Describe(theme).AddTo(*rankListContent);
    row.Get<Item_OneTimeRankList>().SetData(i + 1, list[i]);
    row.name = fmt::format("Rank_{}", i + 1);
  }
}

// Also runs when the name popup closes, to show the new name. If the player has no ranking data,
// the row is left as it was.
void OneTimeRankingPopup::RefreshMyRank() {
  EventOneTimeRecord* season = Season();
  const RankUser* me = season ? season->GetMyRankData() : nullptr;
  if (me) myRankItem->SetData(season->GetMyRank(), *me);
}

Task<> OneTimeRankingPopup::OnClickLoadMore() {
  // The spinner doubles as the busy flag: while it turns, another tap is dropped, so the same page
  // can't be added twice.
  if (!CheckNetwork() || loadMoreLoading->IsActiveSelf()) co_return;
  loadMoreInfo->SetActive(false);
  loadMoreLoading->SetActive(true);
  // The wait only looks like loading, so it takes nothing from the game's shared random numbers.
  Rng wait(static_cast<uint64_t>(Time::Frame()));
  // Half a second plus up to about a quarter: a draw of 120 gives 0.62 s.
  co_await Delay((500 + static_cast<float>(wait.Range(0, 250))) / 1000, TimeBase::Real);
  loadMoreInfo->SetActive(true);
  loadMoreLoading->SetActive(false);

  // Fetched anew after the wait instead of being held across it. The button's label is already
  // back by now, so returning here doesn't leave it spinning.
  EventOneTimeRecord* season = Season();
  if (!season) co_return;
  const int count = static_cast<int>(season->GetRankList().size());
  const int shown = maxLoadCount * loadCount;
  // With 45 players the first tap has 20 shown and adds 20; the second has 40 shown, adds 5 and
  // hides the button, as the page isn't full. The lower bound keeps the count at 0 if the list is
  // now shorter than what is shown.
  const int more = std::clamp(count - shown, 0, maxLoadCount);
  AddRows(shown, more);
  // loadCount still counts the pages before this one, so the fourth tap, at loadCount 4, hides the
  // button even after a full page.
  loadMoreObj->SetActive(more == maxLoadCount && loadCount < kMorePages);
  loadMoreObj->SetSiblingIndex(999);
  ++loadCount;
}

void OneTimeRankingPopup::OnClickTab(int index) {
  if (!CheckNetwork()) return;
  // The order of the test matters: the flag is set only when the reward tab is opened. Setting it
  // on a tap of the rank tab would leave the tier list unbuilt for good.
  if (index == kRewardTab && !std::exchange(rankRewardInit, true)) InitRankRewardList();
  rankContainer->SetActive(index == kRankTab);
  rewardContainer->SetActive(index == kRewardTab);
}

void OneTimeRankingPopup::InitRankRewardList() {
  EventOneTimeRecord* season = Season();
  const int myTier = Const::ConvertRankToTier(season ? season->GetMyRank() : std::numeric_limits<int>::max());
  // The worst possible rank yields the last tier's number, so the loop needs no separate count of
  // tiers. Without a season myTier equals it, and only the last row is lit.
  const int lowest = Const::ConvertRankToTier(std::numeric_limits<int>::max());
  for (int tier = 0; tier <= lowest; ++tier) {
    Node& row = Item_OneTimeRankRewardList::Describe(theme).AddTo(*rankRewardListContent);
    row.name = fmt::format("Tier_{}", tier);
    // A larger tier number means lower ranks. With myTier 2 and lowest 5, tiers 2 to 5 are lit.
    row.Get<Item_OneTimeRankRewardList>().SetTier(tier, tier >= myTier);
  }
}

Task<> OneTimeRankingPopup::OnClickEditName() {
  if (!CheckNetwork()) co_return;
  Attempt("OneTimeRankingPopup::OnClickEditName", [this] {
    RootPopup& edit = PopupManager::Instance().Add("PopupEditName");
    edit.SetOnWillCloseListener(Bind(*this, &OneTimeRankingPopup::RefreshMyRank));
  });
}

}  // namespace velkaro
