#include "game/board/Item_BoardModule.h"

#include "game/board/IconBoardModule.h"
#include "game/model/GameRoot.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element Item_BoardModule::Describe() {
  return ui::Widget<Item_BoardModule>([](Item_BoardModule& cell) {
    const ui::Element face = ui::Column({.gap = 2}, IconBoardModule::Describe(136).Bind(cell.iconBoardModule),
                                        theme::Text(theme::Style::Small).Bind(cell.levelText));
    return theme::Tappable("Item_BoardModule", face).Size(152, 184).OnTap(cell, &Item_BoardModule::OnClick);
  });
}

void Item_BoardModule::UpdateSlot(const std::string& uid, std::function<void(const std::string&)> onClick) {
  moduleUid = uid;
  onClickAction = std::move(onClick);
  iconBoardModule->SetBoardModule(uid);
  const BoardModuleRecord* module = GameRoot::UDS().GetBoardModule(uid);
  levelText->SetText(fmt::format("Lv.{}", module ? module->Level : 0));
  iconBoardModule->CheckIsNew();
}

void Item_BoardModule::OnClick() {
  Attempt("Item_BoardModule::OnClick", [this] {
    if (onClickAction) onClickAction(moduleUid);
  });
}

}  // namespace velkaro
