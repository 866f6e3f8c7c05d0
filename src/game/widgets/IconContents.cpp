/*
 * Stacks three tiles in one place and switches between them by the type of the unlock.
 */
#include "game/widgets/IconContents.h"

#include "game/widgets/Theme.h"

namespace velkaro {

void IconContents::SetContentsOpen(E_ContentsOpenType type) {
  openType = type;
  // Relies on the enum's order: Dungeon_A, Board and the values between them are not weapons, and
  // the rest are.
  const bool isWeapon = type < E_ContentsOpenType::Dungeon_A || type > E_ContentsOpenType::Board;
  const bool isEvent = type == E_ContentsOpenType::Event;
  weaponIcon->SetActive(isWeapon);
  eventIcon->SetActive(isEvent);
  contentsIcon->SetActive(!isWeapon && !isEvent);
}

ui::Element theme::ContentsIcon(float size) {
  return ui::Widget<IconContents>([=](IconContents& icon) {
    const auto tile = [=](Grade grade, std::string_view art) {
      // Details shrink on tiles under 96 and keep full scale above: 48 gives 0.5.
      return Tile(grade, ui::Image(art).Size(size * 0.68f), size).DetailScale(std::min(size / 96, 1.0f));
    };
    return ui::Stack(tile(Grade::Rare, "Gear/MachineGun").Bind(icon.weaponIcon),
                     tile(Grade::Epic, "UI/Icon_Star").Hidden().Bind(icon.contentsIcon),
                     tile(Grade::Legend, "UI/Icon_Gift").Hidden().Bind(icon.eventIcon));
  });
}

}  // namespace velkaro
