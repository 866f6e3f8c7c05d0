#pragma once

#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class PlanetWeaponQuestView;
class PlanetWeaponSkillListItem;

/// "PopupPlanetWeaponSkillList": every planet-weapon quest with its lasting bonus, the one to do next on top, and the
/// button that claims it once it is done. The list scrolls the claimed quests out of sight.
class PlanetWeaponSkillListPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  Ref<PlanetWeaponQuestView> planetWeaponQuestView;
  Ref<RectTransform> listParent;
  Ref<Slider> questProgress;
  Ref<Label> questProgressText;
  Ref<Node> listItemContainer;
  Ref<Button> unlockBtn;
  Ref<Node> questObj;
  Ref<Node> buffListObj;
  Ref<Label> enableBuffCountText;
  Ref<Animator> readyAnimator;
  float scrollSize = 0;
  std::vector<Ref<PlanetWeaponSkillListItem>> listItems;

  void UpdateUI(bool scrollAnim);
  void OnClickUnlock();
  void CheckReady();

 private:
  void Start() override;

  Tween scroll;
};

}  // namespace velkaro
