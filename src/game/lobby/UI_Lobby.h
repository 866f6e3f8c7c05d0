#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "game/model/enums/ProgressEnums.h"

namespace velkaro {

class ChipRewardParticle;
class Fragment_Stage;
class HUD_Top;
class TabGroup;
struct RewardData;
struct StoreData;

/// The screen between runs, on the node "MainCanvas": the top bar, five tabs and the page of the current one.
///
/// A tab's page is the template "Fragment_<menu>". It is made when the tab is first chosen, and from then on only
/// switched on and off. Its parent is the room between the two bars, in front of the lobby's sky; the current tab
/// reaches 40 into it from below.
class UI_Lobby final : public Component {
 public:
  static constexpr std::array kTabMenus{E_LobbyMenu::Equipment, E_LobbyMenu::Digger, E_LobbyMenu::Stage,
                                        E_LobbyMenu::SlotMachine, E_LobbyMenu::Board};
  static constexpr int kEquipmentTab = 0;
  static constexpr int kDiggerTab = 1;
  static constexpr int kStageTab = 2;
  static constexpr int kSlotMachineTab = 3;
  static constexpr int kBoardTab = 4;

  /// Null in every other scene.
  static UI_Lobby* Find();
  /// Whatever is no tab's index stands for `Stage`.
  static E_LobbyMenu GetMenuType(int tabIndex);

  /// Chooses a tab as a tap would, and so is refused when a tap would be.
  void ForceClickTabMenu(int tabIndex);
  /// Null for a menu that has no tab.
  Node* GetNavTab(E_LobbyMenu menu) const;
  /// Null for a page that has not been opened yet.
  Node* GetFragment(E_LobbyMenu menu) const;
  void ShowNavPreventTouch(bool show);
  /// Points at a tab until it is tapped. A failure is logged.
  void ShowMenuArrow(int tabIndex);
  /// Closes every popup and sends chips that have just been granted to the slot machine.
  void ShowGearChipParticle(const StoreData& data);
  void ShowGearChipParticle(const RewardData& data);

  Ref<Node> fragmentContainer;
  Ref<HUD_Top> topHUD;
  Ref<TabGroup> navTab;
  std::vector<Ref<RectTransform>> navTabLayoutElements;
  std::vector<Ref<Node>> navTabIconGroups;
  Ref<Fragment_Stage> stageFragment;
  Ref<Node> canReceiveOffilneReward;
  Ref<Node> navPreventTouch;

 private:
  void Awake() override;
  void Start() override;

  void OnClickTabMenu(int tabIndex);
  void CheckFragment(E_LobbyMenu menu);
  void SetTopBar(E_LobbyMenu menu);
  void AnimateTab(int tabIndex, bool selected);

  // What opens by itself when the player is back from a run.
  void CheckReturn();
  Task<> CheckPopup();
  void CheckStageClear();
  void CheckNewGear();
  // What opens by itself at every lobby start.
  void CheckUpdateReward();
  Task<> CheckPackagePopup();
  static void CheckIronDragonPackage();
  static void CheckAdSkipPackage();
  void CheckOfflineReward();

  void FlyChips(const std::function<void(ChipRewardParticle&, Action onFinish)>& show);
  void OnChipsArrived();

  std::map<E_LobbyMenu, Ref<Node>> fragments;
};

}  // namespace velkaro
