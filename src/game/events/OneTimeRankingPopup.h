#pragma once

#include "engine/task/Task.h"
#include "engine/ui/Element.h"
#include "game/events/EventLook.h"
#include "game/model/player/RankUser.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class TabGroup;
class Item_OneTimeRankList;
class OneTimeRankGradeIcon;

/// The season's leaderboard of a hundred, twenty rows a page, with the player's own row kept in view below it, and a
/// second tab of what each tier of ranks is paid. "PopupOneTimeEvent_Ranking" for the tower,
/// "PopupOneTimeEvent_Ranking_Down" for the balloons.
class OneTimeRankingPopup final : public RootPopup {
 public:
  static constexpr int maxLoadCount = 20;
  /// Pages after the first.
  static constexpr int kMorePages = 4;

  static void BuildTower(Node& root) { Build(root, EventTheme{.isOdd = true}); }
  static void BuildBalloons(Node& root) { Build(root, EventTheme{.isOdd = false}); }

  void InitRankList();
  void InitRankRewardList();
  void OnClickTab(int index);
  Task<> OnClickLoadMore();
  Task<> OnClickEditName();
  /// The player's row, with the name and the rank as they stand.
  void RefreshMyRank();

  int GetLoadCount() const { return loadCount; }

 private:
  static void Build(Node& root, EventTheme theme);

  void Start() override;
  void AddRows(int first, int count);

  EventTheme theme;
  Ref<TabGroup> menuTabs;
  Ref<Node> rankContainer;
  Ref<Node> rewardContainer;
  Ref<Node> rankListContent;
  Ref<Node> rankRewardListContent;
  Ref<Item_OneTimeRankList> myRankItem;
  Ref<Node> loadMoreObj;
  Ref<Node> loadMoreInfo;
  Ref<Node> loadMoreLoading;
  int loadCount = 0;
  bool rankRewardInit = false;
};

/// One row of the leaderboard.
class Item_OneTimeRankList final : public Component {
 public:
  static constexpr float kHeight = 92;

  static ui::Element Describe(const EventTheme& theme, bool isMine = false);

  void SetData(int rank, const RankUser& ru);
  const RankUser& GetRankUser() const { return rankUser; }

 private:
  std::vector<Ref<Node>> top3RankIcon;
  Ref<Node> defaultRankIcon;
  Ref<Label> rankText;
  Ref<Label> nameText;
  Ref<Label> scoreText;
  Ref<OneTimeRankGradeIcon> gradeIcon;
  Ref<Node> meBackground;
  RankUser rankUser;
  EventTheme theme;
};

}  // namespace velkaro
