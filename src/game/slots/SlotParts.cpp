/*
 * Shared helpers that find gear art and text by the enum's name, and build small pieces of the
 * slot screens. Those names are part of the asset and text keys, so renaming a gear breaks its
 * lookups.
 */
#include "game/slots/SlotParts.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/model/rules/Term.h"
#include "game/shell/AtlasManager.h"

namespace velkaro::slots {

Sprite GearArt(E_GearType gear) { return AtlasManager::Instance().GetSprite(E_AtlasType::Gear, EnumName(gear)); }

Sprite ChipArt(E_GearType gear) { return Art("Slots/Chip_" + EnumName(gear)); }

std::string GearName(E_GearType gear) { return Term("Desc/Gear_Power_" + EnumName(gear)); }

std::string LevelText(int level) { return fmt::format("Lv.{}", level + 1); }

Node& AddPicture(Node& parent, std::string_view artPath, Vec2 position) {
  // The child is named after what follows the first slash: "Slots/Reel_Glow" becomes "Reel_Glow".
  // Without a slash, `npos + 1` wraps to 0 and the whole path is used.
  return parent.AddChild(std::string(artPath.substr(artPath.find('/') + 1)), position)
      .Add<SpriteRenderer>(artPath)
      .node;
}

ui::Element::Step PopIn(float delay) {
  return [delay](Node& node) { tween::Scale(node, 1, 0.3f).From(0.0f).Eased(Ease::OutBack).Delayed(delay).Unscaled(); };
}

}  // namespace velkaro::slots
