#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/DiggerData.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/RootPopup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

/// Over the first adventure run: the two diggers that the ship brings, then on a tap its two planet weapons.
class AdventureInGameTutorialPopup final : public RootPopup {
 public:
  Ref<Image> digger1, digger2;
  Ref<Image> weapon1, weapon2;
  Ref<Node> diggerPage, weaponPage;

  void OnClickNext() {
    if (currentTutorial++ == 0) {
      GetAnimator()->Play("Show_Weapon");
      return;
    }
    OnClickClose();
  }

 private:
  void Awake() override {
    RootPopup::Awake();
    needHideInGameUI = true;
  }

  void Start() override {
    RootPopup::Start();
    const AdventureRecord* season = GameRoot::UDS().GetAdventureRecord();
    if (!season) return;
    const std::pair<Ref<Image>&, int> diggers[] = {{digger1, 0}, {digger2, 1}};
    for (const auto& [image, slot] : diggers) {
      const DiggerData* row = DiggerData::DiggerDataMap.Find(season->GetEquippedDigger(slot));
      image->node.SetActive(row != nullptr);
      if (row) image->sprite = AtlasManager::Instance().GetDiggerSprite(row->digger_type);
    }
    const std::pair<Ref<Image>&, int> weapons[] = {{weapon1, 0}, {weapon2, 1}};
    for (const auto& [image, slot] : weapons) {
      const E_GearType weapon = season->GetEquippedPlanetWeapon(slot);
      image->node.SetActive(weapon != E_GearType::None);
      if (weapon != E_GearType::None)
        image->sprite = AtlasManager::Instance().GetSprite(E_AtlasType::Gear, EnumName(weapon));
    }
  }

  int currentTutorial = 0;
};

ui::Element Page(const char* title, const char* desc, Ref<Image>& left, Ref<Image>& right, Ref<Node>& page) {
  const auto slot = [](Ref<Image>& image) {
    return ui::Stack(ui::Image("UI/Disc_Blue").Size(200), ui::Image().Size(160).Bind(image));
  };
  return ui::Column({.gap = 24}, theme::Ribbon(Term(title), theme::Hue::Blue),
                    ui::Row({.gap = 40}, slot(left), slot(right)), theme::Text(Term(desc), Style::Body).Width(560))
      .Bind(page);
}

void BuildGuide(Node& root) {
  auto& popup = root.Add<AdventureInGameTutorialPopup>();
  const auto pages = ui::Stack(Page("Popup/PopupAdventureGuide_Diggers", "Popup/PopupAdventureGuide_Diggers_Desc",
                                    popup.digger1, popup.digger2, popup.diggerPage),
                               Page("Popup/PopupAdventureGuide_Weapons", "Popup/PopupAdventureGuide_Weapons_Desc",
                                    popup.weapon1, popup.weapon2, popup.weaponPage)
                                   .Hidden());
  const auto next = theme::Tappable("Btn_Close", theme::Text(Term("Popup/PopupAdventureGuide_Next"), Style::Small))
                        .Size(720, 120)
                        .OnTap(popup, &AdventureInGameTutorialPopup::OnClickNext);
  const auto content = ui::Stack(ui::Blocker(), ui::Column({.gap = 60}, pages, next)).Fill();
  theme::PopupParts parts = theme::Overlay(root, content, {.motion = theme::OverlayOptions::Motion::Fade});
  Node& diggers = *popup.diggerPage;
  Node& weapons = *popup.weaponPage;
  parts.animator.AddClip("Show_Weapon", 0.4f)
      .Active(diggers, {{0, true}, {0.2f, false}})
      .Fade(diggers, {{0, 1}, {0.2f, 0}})
      .Active(weapons, {{0.2f, true}})
      .Fade(weapons, {{0.2f, 0}, {0.4f, 1}});
}

const Template kGuide{"PopupSpaceAdventure_Guide", BuildGuide};

}  // namespace
}  // namespace velkaro
