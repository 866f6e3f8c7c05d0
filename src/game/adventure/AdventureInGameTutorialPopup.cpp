/*
 * Shows a two-page guide to what the ship carries and turns the page with an animation clip.
 * BuildGuide describes both pages, binds their images and page nodes to the popup's refs and adds
 * the clip that swaps them. Start fills the images from the season's record, and OnClickNext
 * counts the taps. The clip's name ties the builder to the popup, so it must read the same in both
 * places.
 */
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

/// Over the first adventure run: the two diggers that the ship brings, then on a tap its two planet weapons, each
/// large and again in the frame of the slot where the run shows it.
class AdventureInGameTutorialPopup final : public RootPopup {
 public:
  Ref<Image> digger1, digger2;
  Ref<Image> diggerSlot1, diggerSlot2;
  Ref<Image> weapon1, weapon2;
  Ref<Image> weaponSlot1, weaponSlot2;
  Ref<Node> diggerPage, weaponPage;

  void OnClickNext() {
    // The count is read before it goes up: the first tap sees 0 and turns the page, the second
    // sees 1 and closes. A tap while the clip still runs counts as the second.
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
    // No sprite hides the image, so that no blank picture stands in the frame.
    const auto show = [](Image& image, std::optional<Sprite> sprite) {
      image.node.SetActive(sprite.has_value());
      if (sprite) image.sprite = *sprite;
    };
    AtlasManager& atlases = AtlasManager::Instance();
    const std::tuple<Ref<Image>&, Ref<Image>&, int> diggers[] = {{digger1, diggerSlot1, 0}, {digger2, diggerSlot2, 1}};
    for (const auto& [image, slotImage, slot] : diggers) {
      // A digger without a row hides the large image and the slot's alike.
      const DiggerData* row = DiggerData::DiggerDataMap.Find(season->GetEquippedDigger(slot));
      const auto sprite = row ? std::optional(atlases.GetDiggerSprite(row->digger_type)) : std::nullopt;
      show(*image, sprite);
      show(*slotImage, sprite);
    }
    const std::tuple<Ref<Image>&, Ref<Image>&, int> weapons[] = {{weapon1, weaponSlot1, 0}, {weapon2, weaponSlot2, 1}};
    for (const auto& [image, slotImage, slot] : weapons) {
      const E_GearType weapon = season->GetEquippedPlanetWeapon(slot);
      const bool held = weapon != E_GearType::None;
      // The large picture is the W_ sprite; the one in the slot goes by the plain name of the
      // gear.
      show(*image,
           held ? std::optional(atlases.GetSprite(E_AtlasType::Gear, fmt::format("W_{}", weapon))) : std::nullopt);
      show(*slotImage, held ? std::optional(atlases.GetSprite(E_AtlasType::Gear, EnumName(weapon))) : std::nullopt);
    }
  }

  int currentTutorial = 0;
};

/// One of the two: large on its disc, and below it in its slot's frame.
ui::Element Pair(Ref<Image>& large, Ref<Image>& inSlot) {
  return ui::Column({.gap = 14},
                    ui::Stack(ui::Image("UI/Disc_Blue").Size(200), theme::Bob(ui::Image().Size(160).Bind(large), 6)),
                    theme::Tile(theme::Grade::Rare, ui::Image().Size(84).Bind(inSlot), 112));
}

// The images come as large, slot, large, slot, the order in which the two pairs take them.
ui::Element Page(const char* title, const char* desc, std::array<Ref<Image>*, 4> images, Ref<Node>& page) {
  return ui::Column({.gap = 24}, theme::Ribbon(Term(title), theme::Hue::Blue),
                    ui::Row({.gap = 40}, Pair(*images[0], *images[1]), Pair(*images[2], *images[3])),
                    theme::Text(Term(desc), Style::Body).Width(560))
      .Bind(page);
}

void BuildGuide(Node& root) {
  auto& popup = root.Add<AdventureInGameTutorialPopup>();
  const auto pages =
      ui::Stack(Page("Popup/PopupAdventureGuide_Diggers", "Popup/PopupAdventureGuide_Diggers_Desc",
                     {&popup.digger1, &popup.diggerSlot1, &popup.digger2, &popup.diggerSlot2}, popup.diggerPage),
                Page("Popup/PopupAdventureGuide_Weapons", "Popup/PopupAdventureGuide_Weapons_Desc",
                     {&popup.weapon1, &popup.weaponSlot1, &popup.weapon2, &popup.weaponSlot2}, popup.weaponPage)
                    .Hidden());
  const auto next = theme::Tappable("Btn_Close", theme::Text(Term("Popup/PopupAdventureGuide_Next"), Style::Small))
                        .Size(720, 120)
                        .OnTap(popup, &AdventureInGameTutorialPopup::OnClickNext);
  const auto content = ui::Stack(ui::Blocker(), ui::Column({.gap = 60}, pages, next)).Fill();
  theme::PopupParts parts = theme::Overlay(root, content, {.motion = theme::OverlayOptions::Motion::Fade});
  // Read after Overlay, since the bound refs are filled when the description is built into nodes.
  Node& diggers = *popup.diggerPage;
  Node& weapons = *popup.weaponPage;
  // The pages share one place in the stack, so they swap in turn: the diggers fade until 0.2 s and
  // go inactive, then the weapons come on and fade in until 0.4 s.
  parts.animator.AddClip("Show_Weapon", 0.4f)
      .Active(diggers, {{0, true}, {0.2f, false}})
      .Fade(diggers, {{0, 1}, {0.2f, 0}})
      .Active(weapons, {{0.2f, true}})
      .Fade(weapons, {{0.2f, 0}, {0.4f, 1}});
}

const Template kGuide{"PopupSpaceAdventure_Guide", BuildGuide};

}  // namespace
}  // namespace velkaro
