#pragma once

#include <vector>

#include "base/Enum.h"
#include "engine/anim/Animator.h"
#include "engine/task/Task.h"
#include "game/crosspromo/CrossPromotionComponent.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

namespace Halvorn {
struct CrossPromotionInfoData;
}

/// "PageCrossPromotion": a tile for each of the maker's other games, in two tabs. A game found installed when the
/// player comes back from its link, or one still in pre-registration, pays the reward once; its campaign name in the
/// save keeps it paid.
///
/// Opened by its key, it reads the table of games and fills itself for this game, unless its opener called `Set` first.
class PageCrossPromotion : public RootPopup {
 public:
  VELKARO_MEMBER_ENUM(APP_IDX, Fernquill = 0, Moltbry = 1, Quorrel = 2, Tessaway = 3, Brindlemop = 4, Vantelop = 5,
                      Oskerin = 6, Velkaro = 1001, Wrenlow = 1002);
  enum class CPTab { Recommand = 0, Tycoon = 1, Max = 2 };

  static constexpr int kRewardIndex = 301;
  static constexpr std::string_view kSpriteAtlas = "CrossPromotion";

  Ref<Node> parentTycoon;
  Ref<Node> parentHybird;
  /// The two tab buttons, each with the clips "Selected" and "Normal".
  std::vector<Ref<Animator>> list_toggle;
  /// What each tab shows.
  std::vector<Ref<Node>> list_tap_object;

  void Set(APP_IDX appMyIdx, Action onReward);
  void ChangeTab(CPTab tab, bool on);
  /// Stays on the first tab, which every `Set` shows again.
  CPTab CurTab() const { return curTab; }
  const std::vector<Ref<CrossPromotionComponent>>& Tiles() const { return listItem; }

 private:
  void Start() override;
  Task<> SetWhenLoaded();
  Task<> SelectNextFrame();
  /// Pays the game of `row` when the player has it, and marks its tile.
  void Reward(int idx, Ref<CrossPromotionComponent> tile);

  CPTab curTab = CPTab::Recommand;
  bool bCreateSlot = false;
  std::vector<Ref<CrossPromotionComponent>> listItem;
  APP_IDX appMyIdx = APP_IDX::Velkaro;
  std::string channel;
  Action onReward;
};

}  // namespace velkaro
