#include "game/board/IconBoardModule.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element IconBoardModule::Describe(float size, bool showCurentLevel) {
  return ui::Widget<IconBoardModule>([size, showCurentLevel](IconBoardModule& module) {
    module.showCurentLevel = showCurentLevel;
    const auto frame = [size](theme::Grade grade, Ref<Node>& field) {
      return theme::Tile(grade, {}, size).Anchor(anchor::kCenter).Hidden().Bind(field);
    };
    const ui::Element level = theme::Pill(theme::Text(theme::Style::Small).FontSize(22).Bind(module.levelText))
                                  .Anchor(anchor::kBottom)
                                  .At(0, -10)
                                  .Hidden(!showCurentLevel);
    return ui::Stack(frame(theme::Grade::Uncommon, module.normal), frame(theme::Grade::Epic, module.rare),
                     frame(theme::Grade::Legend, module.legend), ui::Image().Size(size * 0.78f).Bind(module.icon),
                     ui::Image("UI/Frame").Size(size + 8).Tint(theme::kGold).Hidden().Bind(module.equipFrame),
                     theme::Badge(Term("Page/Board_New"), theme::Hue::Red)
                         .Anchor(anchor::kTopRight)
                         .At(10, 10)
                         .Hidden()
                         .Bind(module.newIcon),
                     level)
        .Size(size);
  });
}

void IconBoardModule::SetBoardModule(const std::string& uid) {
  targetUid = uid;
  UpdateUI();
}

void IconBoardModule::UpdateUI() {
  UserDataSystem& player = GameRoot::UDS();
  const BoardModuleRecord* module = player.GetBoardModule(targetUid);
  if (!module) return;
  SetBoardModule(module->Index, BoardModuleData::BoardModuleDataMap.at(module->Index).grade);
  if (showCurentLevel && levelText) levelText->SetText(fmt::format("Lv.{}", module->Level));
  equipFrame->SetActive(player.IsEquipBoardModule(targetUid));
}

void IconBoardModule::SetBoardModule(int index, int grade) {
  icon->sprite = AtlasManager::Instance().GetBoardModuleSprite(index);
  normal->SetActive(grade == 1);
  rare->SetActive(grade == 2);
  legend->SetActive(grade == 3);
}

void IconBoardModule::CheckIsNew() {
  const BoardModuleRecord* module = GameRoot::UDS().GetBoardModule(targetUid);
  newIcon->SetActive(module && module->IsNew);
}

void IconBoardModule::SetOnClick(ClickAction onClick) {
  onClickAction = std::move(onClick);
  // The button may be the icon's own or the tappable that wraps it.
  Button* button = node.FindInParents<Button>();
  if (!button) button = &node.Add<Button>();
  button->onClick.Clear();
  button->onClick.Add(Bind(*this, &IconBoardModule::OnClick));
}

void IconBoardModule::OnClick() {
  if (onClickAction && !targetUid.empty()) onClickAction(targetUid);
}

}  // namespace velkaro
