#pragma once

#include <functional>
#include <vector>

#include "game/widgets/Tab.h"

namespace velkaro {

/// A bar of tabs of which one is current: `theme::Tabs`. The current index starts at 0 and choosing the current tab is
/// refused, so a screen that must hear of its first choice sets the index to -1 before making it.
class TabGroup : public Component {
 public:
  std::vector<Ref<Tab>> tabs;
  /// `Init` hands these to every tab: the sprites or else the background colours.
  Color onColor, offColor;
  bool useSprite = true;
  Sprite onSprite, offSprite;
  Color onBgColor, offBgColor;

  /// Runs by itself before the first frame or the first choice. It changes no tab's look.
  void Init();
  void SetOnClickTabListener(std::function<void(int)> action) { onClickTab = std::move(action); }
  /// For that many milliseconds of real time after a change, no other is accepted.
  void SetClickDelay(int delay) { clickDelay = delay; }

  /// Chooses a tab, as a tap on it does.
  void OnClickTab(int index);
  void SetCurrentTabIndex(int index) { currentTabIndex = index; }
  int GetCurrentTabIndex() const { return currentTabIndex; }
  const std::vector<Ref<Tab>>& GetTabs() const { return tabs; }

 private:
  void Start() override { Init(); }

  std::function<void(int)> onClickTab;
  int currentTabIndex = 0;
  int clickDelay = 0;
  bool isWaitDealy = false;
  bool isInit = false;
};

}  // namespace velkaro
