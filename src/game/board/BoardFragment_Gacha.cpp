/*
 * Sells board modules for coins, one or ten at a time. `Describe` builds the page and binds two
 * price labels, which `Start` fills in. A tap leads to `OnClickSummon`, which checks room and
 * coins, pays, stores the modules and then opens a popup with the results.
 */
#include "game/board/BoardFragment_Gacha.h"

#include "base/Text.h"
#include "game/board/BoardGachaPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

void BoardFragment_Gacha::Start() {
  summon1CostText->SetText(Text::Grouped(Const::BOARD_GACHA_COST));
  // Ten draws cost exactly ten times one, the same sum that `OnClickSummon` charges.
  summon10CostText->SetText(Text::Grouped(Const::BOARD_GACHA_COST * 10));
}

void BoardFragment_Gacha::OnClickSummon(int count) {
  Attempt("BoardFragment_Gacha::OnClickSummon", [count] {
    UserDataSystem& player = GameRoot::UDS();
    const int cost = count * Const::BOARD_GACHA_COST;
    // Room is needed for the whole count before anything is paid, so a draw of ten is refused
    // outright rather than cut short.
    if (!player.HasRoomForBoardModules(count)) {
      PopupManager::Instance().ShowAlert(
          Term("AlertMsg/Msg_Board_Module_Full", Text::Grouped(Const::MAX_BOARD_MODULE_COUNT)));
      return;
    }
    // Held coins are compared whole, as big numbers: a hoard past 32 bits still pays.
    if (player.GetItemCount(E_ItemType::Coin_C).Truncate() < BigNumber(cost)) {
      return PopupManager::Instance().ShowLackItemPopup(E_ItemType::Coin_C, cost);
    }
    // All seeds for this purchase are reserved before the first draw of the loop.
    player.ReserveRandomSeeds(count);
    player.SubItem(E_ItemType::Coin_C, BigNumber(cost));
    std::vector<int> result;
    for (int i = 0; i < count; ++i) {
      const int index = Balancing::GetBoardGacha();
      // The modules belong to the player before the popup opens. It receives only their indexes,
      // in the order drawn, with repeats kept.
      player.AddBoardModule(index);
      result.push_back(index);
    }
    PopupManager::Instance()
        .Add<BoardGachaPopup>("PageGacha_Board", E_PopupType::DoNotClose)
        .SetGachaResult(std::move(result));
    Const::SendLog("m_board_gacha", {{"cnt", count}}, true, false);
  });
}

ui::Element BoardFragment_Gacha::Describe() {
  return ui::Widget<BoardFragment_Gacha>([](BoardFragment_Gacha& page) {
    // Shared by both buttons. `costText` is a reference to the page's own member, so binding the
    // label here is what gives `Start` something to write to.
    const auto button = [&page](int count, Ref<Label>& costText) {
      const ui::Element price =
          ui::Row({.gap = 6}, theme::ItemIcon(E_ItemType::Coin_C, 44), theme::Text().FontSize(34).Bind(costText));
      const ui::Element face = ui::Column(
          {.gap = -6},
          theme::Text(Term(count == 1 ? "Page/Board_Draw_1" : "Page/Board_Draw_10"), theme::Style::Heading), price);
      // The count goes into the node's name, giving `Btn_Board_Summon_1` and
      // `Btn_Board_Summon_10`. Anything that looks these nodes up depends on it.
      ui::Element element = theme::Button(fmt::format("Btn_Board_Summon_{}", count), face,
                                          count == 1 ? theme::Hue::Violet : theme::Hue::Gold)
                                .Size(count == 1 ? 260 : 320, 124)
                                .OnTap(page, [&page, count] { page.OnClickSummon(count); });
      if (count == 10) element.Add(theme::Shine());
      return element;
    };
    const ui::Element crate = ui::Stack(theme::Rays(theme::kViolet, 340).Anchor(anchor::kCenter),
                                        theme::Bob(ui::Image("UI/Board/Crate").Size(170), 8, 2.4f));
    return ui::Column({.gap = 10}, ui::Spacer(), crate,
                      theme::Text(Term("Page/Board_Draw_Desc"), theme::Style::Muted).MaxWidth(600), ui::Spacer(),
                      ui::Row({.gap = 22}, button(1, page.summon1CostText), button(10, page.summon10CostText)),
                      ui::Spacer());
  });
}

}  // namespace velkaro
