/*
 * Keeps one tab of a row current. `Init` hands each tab its index, colours and the group's
 * listener; a tap then comes back through `OnClickTab`, which may refuse it, and otherwise
 * repaints the tabs and tells the screen.
 */
#include "game/widgets/TabGroup.h"

#include "game/widgets/Theme.h"

namespace velkaro {

void TabGroup::Init() {
  // Later calls do nothing, so tabs or colours changed after the first call do not reach the tabs.
  if (std::exchange(isInit, true)) return;
  for (int i = 0; const auto& tab : tabs) {
    tab->SetIndex(i++, Bind(*this, &TabGroup::OnClickTab));
    tab->SetColor(onColor, offColor);
    if (useSprite) {
      tab->SetBgSprite(onSprite, offSprite);
    } else {
      tab->SetBgColor(onBgColor, offBgColor);
    }
  }
}

void TabGroup::OnClickTab(int index) {
  // A screen may choose a tab before `Start` has run, and the indices compared below must be set
  // by then.
  Init();
  // The order matters: an index of -1 that is already current returns before `at`, which throws
  // when out of range.
  if (isWaitDealy || index == currentTabIndex || !tabs.at(index)->IsInteractable()) return;
  // Set before the listener runs, so a listener that asks for the current index gets the new one.
  currentTabIndex = index;
  for (const auto& tab : tabs) tab->SetEnable(tab->GetIndex() == index);
  if (onClickTab) onClickTab(index);
  if (clickDelay > 0) {
    isWaitDealy = true;
    After(clickDelay / 1000.0f, [this] { isWaitDealy = false; }, TimeBase::Real);
  }
}

ui::Element theme::Tabs(const std::vector<TabInfo>& tabs) {
  return ui::Widget<TabGroup>([=](TabGroup& group) {
    group.offColor = kLilac;
    group.onSprite = Art("UI/Tab_On");
    group.offSprite = Art("UI/Tab_Off");
    const ui::Elements buttons = ui::Repeat(static_cast<int>(tabs.size()), [&](int index) {
      const auto describe = [&, index](Tab& tab) {
        // `Init` paints nothing, so the first look is decided here from the index current at
        // building time.
        const bool isOn = index == group.GetCurrentTabIndex();
        const Element label = Text(tabs[index].label).Tint(isOn ? group.onColor : group.offColor).Bind(tab.tabText);
        const Element face = ui::Image(isOn ? group.onSprite : group.offSprite).Padding({14, 0, 14, 6}).Add(label);
        return Tappable(tabs[index].name, Element(face).Bind(tab.tabBg)).Add(RedDot().Hidden().Bind(tab.redDot));
      };
      return ui::Widget<Tab>(describe).Flex().Height(76).Bind(group.tabs);
    });
    return ui::Row({.gap = 8}, buttons).FillWidth();
  });
}

}  // namespace velkaro
