/*
 * Stores each upgrade's changes of look as actions and runs them once its card is taken. Builders
 * register them up front, and `Refresh` plays those that are due. The actions hold references, so
 * the parts must live as long as this component.
 */
#include "game/run/weapons/UpgradeLook.h"

#include "game/run/GameManager.h"
#include "game/run/weapons/WeaponSkills.h"

namespace velkaro {
namespace {

std::string_view Ending(Upgrade upgrade) { return upgrade == Upgrade::A ? "Upgrade_A" : "Upgrade_B"; }

}  // namespace

UpgradeLook::UpgradeLook(E_GearType gear) {
  for (const Upgrade upgrade : {Upgrade::A, Upgrade::B}) Of(upgrade).skill = SkillOf(gear, Ending(upgrade));
}

SpriteRenderer& UpgradeLook::AddSprite(Node& parent, std::string_view art, int order, Vec2 position) {
  SpriteRenderer& renderer = velkaro::AddSprite(parent, art, order, position);
  for (const Upgrade upgrade : {Upgrade::A, Upgrade::B}) {
    // Without art for an upgrade nothing is registered, and the picture stays.
    if (const Sprite sprite = FindArt(fmt::format("{}_{}", art, Ending(upgrade)))) {
      On(upgrade, [&renderer, sprite] { renderer.sprite = sprite; });
    }
  }
  return renderer;
}

Node& UpgradeLook::Reveal(Upgrade upgrade, Node& part) {
  part.SetActive(false);
  On(upgrade, [&part] { part.SetActive(true); });
  return part;
}

void UpgradeLook::Recolor(Graphic& graphic, Color withA, Color withB) {
  On(Upgrade::A, [&graphic, withA] { graphic.color = withA; });
  On(Upgrade::B, [&graphic, withB] { graphic.color = withB; });
}

bool UpgradeLook::Refresh() {
  const auto isDue = [](const Outfit& outfit) { return !outfit.changes.empty() && HasSkill(outfit.skill); };
  if (std::ranges::none_of(outfits, isDue)) return false;

  // Follows the run's list of cards, not A before B: if it has B and then A, A's changes run last
  // and win.
  for (const E_SkillType taken : GameManager::Instance().GetSelectedSkillTypes()) {
    const auto outfit = std::ranges::find(outfits, taken, &Outfit::skill);
    if (outfit == outfits.end()) continue;
    // Emptied as it is read, so a card listed twice changes nothing the second time.
    for (const Action& change : std::exchange(outfit->changes, {})) change();
  }
  return true;
}

}  // namespace velkaro
