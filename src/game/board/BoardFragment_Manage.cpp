/*
 * Shows the owned modules of one kind at a time and opens the details of a tapped one. The tab
 * chosen sets the list's type filter, and the empty notice follows the list's count after each
 * change. When the details close, the list is refreshed through `Fragment_Board`.
 */
#include "game/board/BoardFragment_Manage.h"

#include "game/board/BoardFragment_ModuleList.h"
#include "game/board/BoardModuleInfoPopup.h"
#include "game/board/Fragment_Board.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/TabGroup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr int kTabClickDelayMs = 350;
// The list also fills itself at the end of a frame, so a count read in `Start` could be too early.
// Waiting a few frames lets it settle.
constexpr int kEmptyCheckFrames = 4;

}  // namespace

ui::Element BoardFragment_Manage::Describe() {
  return ui::Widget<BoardFragment_Manage>([](BoardFragment_Manage& page) {
    const ui::Element tabs = theme::Tabs({{"Btn_Kind_Weapon", Term("Page/Board_Kind_Weapon")},
                                          {"Btn_Kind_Machine", Term("Page/Board_Kind_Machine")},
                                          {"Btn_Kind_Floor", Term("Page/Board_Kind_Floor")}})
                                 .Bind(page.tabs);
    // Lies over the list in the same stack and starts hidden, so it does not flash up before the
    // first count.
    const ui::Element empty = ui::Column({.gap = 10}, ui::Image("UI/Board/Crate").Size(140).Alpha(0.5f),
                                         theme::Text(Term("Page/Board_No_Module"), theme::Style::Muted).MaxWidth(520))
                                  .Anchor(anchor::kCenter)
                                  .Hidden()
                                  .Bind(page.noModule);
    const ui::Element list = BoardFragment_ModuleList::Describe().Fill().Bind(page.moduleList);
    return ui::Column({.gap = 8}, tabs, theme::DarkWell(ui::Stack(list, empty).Fill()).Flex().FillWidth())
        .FillWidth()
        .FillHeight();
  });
}

void BoardFragment_Manage::Awake() {
  // Attached in `Awake`, so it is in place before `Start` sets up the tabs and selects the first
  // one.
  tabs->SetOnClickTabListener(Bind(*this, &BoardFragment_Manage::OnClickTabMenu));
  tabs->SetClickDelay(kTabClickDelayMs);
}

void BoardFragment_Manage::Start() {
  tabs->Init();
  tabs->SetCurrentTabIndex(0);
  moduleList->SetOnItemClick(Bind(*this, &BoardFragment_Manage::ShowModuleInfo));
  CheckEmpty();
}

void BoardFragment_Manage::OnClickTabMenu(int menuIndex) {
  // The numbers follow the order of the tabs in `Describe`, and an index other than 0 or 1 means
  // Floor. Reordering the tabs requires a change here too.
  moduleList->SetTypeFilter(menuIndex == 0   ? E_BoardModuleType::Weapon
                            : menuIndex == 1 ? E_BoardModuleType::Machine
                                             : E_BoardModuleType::Floor);
  noModule->SetActive(moduleList->GetDataCount() == 0);
}

void BoardFragment_Manage::UpdateList() {
  moduleList->UpdateList();
  noModule->SetActive(moduleList->GetDataCount() == 0);
}

Task<> BoardFragment_Manage::CheckEmpty() {
  co_await Frames(kEmptyCheckFrames);
  noModule->SetActive(moduleList->GetDataCount() == 0);
}

void BoardFragment_Manage::ShowModuleInfo(const std::string& uid) {
  Attempt("BoardFragment_Manage::ShowModuleInfo", [&uid] {
    PopupManager& popups = PopupManager::Instance();
    // A second tap while a popup is open does nothing, so details do not pile up.
    if (!popups.IsEmpty()) return;
    auto& popup = popups.Add<BoardModuleInfoPopup>("PopupBoardInfo");
    popup.SetData(uid);
    popup.SetOnWillCloseListener([] {
      // The board is looked up when the popup closes, since it may have gone by then.
      if (Fragment_Board* board = Fragment_Board::Find()) board->UpdateManageList();
    });
  });
}

}  // namespace velkaro
