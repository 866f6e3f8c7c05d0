/*
 * Gives the shared skill selection screen a title, a subtitle and a pick counter, and sets how
 * many picks the player gets.
 */
#include "game/run/hud/cards/DungeonPreSelectPopup.h"

#include "engine/render/Label.h"
#include "game/model/rules/Const.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr int kDungeonPicks = 3;
constexpr int kAdventureBossPicks = 5;

const Template kPreSelect{"PopupDungeonLevelUp", DungeonPreSelectPopup::Build};

}  // namespace

void DungeonPreSelectPopup::Build(Node& root) {
  auto& popup = root.Add<DungeonPreSelectPopup>();
  popup.BuildScreen(
      {.title = Term("Popup/PopupSelect_Title"),
       .titleColor = theme::kOrange,
       .subtitle =
           ui::Row({.gap = 16}, theme::Text().FontSize(34).Bind(popup.leftCountDescText),
                   theme::Pill(theme::Text(theme::Style::Heading).Tint(theme::kGold).Bind(popup.leftCountText)))});
}

void DungeonPreSelectPopup::Awake() {
  SkillSelectRootPopup::Awake();
  // The maximum must be set before the subtitle reads it back: 5 against an adventure boss,
  // otherwise 3.
  SetMaxSelectCount(Const::IsAdventureBossMode() ? kAdventureBossPicks : kDungeonPicks);
  leftCountDescText->SetText(Term("Popup/PopupSelect_Three", GetMaxSelectCount()));
}

void DungeonPreSelectPopup::UpdateSelectCount(int picksMade) {
  // The counter names the pick in progress, not those finished: after one pick of three it reads
  // 2/3. The colour tag turns only the slash and the maximum white.
  leftCountText->SetText(fmt::format("{}<color=#FFFFFF>/{}</color>", picksMade + 1, GetMaxSelectCount()));
}

}  // namespace velkaro
