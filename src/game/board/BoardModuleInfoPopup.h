#pragma once

#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "engine/ui/Element.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class HUD_Top;
class PriceButton;

/// "PopupBoardInfo": one owned board module, by uid: its effect and what the next level adds, the set it belongs to,
/// and the buttons that level it for upgrade cores, put it on, take it off or open the merge.
class BoardModuleInfoPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void SetData(const std::string& uid);
  void UpdateUI();
  void OnClickUpgrade();
  void OnClickEquip();
  void OnClickUnEquip();
  Task<> OnClickSynthesis();
  void UpdateBoardFragment();
  const std::string& GetUid() const { return moduleRecord; }

  Ref<HUD_Top> topHUD;
  Ref<Image> icon;
  std::vector<Ref<Node>> gradeBgList;
  Ref<Label> moduleNameText;
  Ref<Label> moduleLevelText;
  Ref<Label> moduleDescText;
  Ref<Label> moduleOptionTitleText;
  Ref<Label> moduleOptionValueText;
  Ref<PriceButton> upgradeButton;
  Ref<Node> equipButton;
  Ref<Node> unEquipButton;
  Ref<Node> levelUpEffectObj;
  Ref<Node> noSetEffectObj;
  Ref<Node> setEffectObj;
  Ref<Image> leftWeaponIcon;
  Ref<Image> rightWeaponIcon;
  Ref<Image> machineIcon;
  Ref<Image> boardIcon;
  Ref<Label> leftWeaponName;
  Ref<Label> rightWeaponName;
  Ref<Label> machineName;
  Ref<Label> boardName;
  Ref<Label> setEffectText;

 private:
  void Start() override;

  std::string moduleRecord;
};

}  // namespace velkaro
