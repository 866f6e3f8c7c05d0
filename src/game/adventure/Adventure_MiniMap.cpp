/*
 * Keeps a radar of dots centred on the ship. Init picks the active aliens, planets and bosses from
 * the map and makes one dot for each, paired with its object in objectDots. LateUpdate then moves
 * and hides those dots as the ship and objects move. An object that appears later gets its dot at
 * the next RefreshMinimap.
 */
#include "game/adventure/Adventure_MiniMap.h"

#include "engine/ui/Element.h"
#include "game/adventure/AdventureManager.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

// The share of the radar's size within which a dot shows: at size 200 that is 80 from the centre,
// which at range 50 means 40 world units.
constexpr float kShownShare = 0.4f;
constexpr float kDotSize = 22;

bool IsSpecial(E_AdventureObjectType type) { return EnumName(type).find("_Special") != std::string_view::npos; }

ui::Element Dot(Adventure_MiniMapIcon& icon) {
  return ui::Stack(ui::Image("Adventure/Radar_Alien").Size(kDotSize).Hidden().Bind(icon.alienIcon),
                   ui::Image("Adventure/Radar_Planet").Size(kDotSize).Hidden().Bind(icon.planetIcon),
                   ui::Image("Adventure/Radar_Boss").Size(kDotSize + 6).Hidden().Bind(icon.bossIcon))
      .Size(kDotSize)
      .Anchor(anchor::kCenter);
}

}  // namespace

void Adventure_MiniMapIcon::Set(E_AdventureObjectType type, Color color) {
  iconType = type;
  // Only switches an icon on and never hides an earlier one, so it suits a fresh dot, whose icons
  // all start hidden.
  if (Image* icon = GetIcon()) {
    icon->node.SetActive(true);
    icon->color = color;
  }
}

Image* Adventure_MiniMapIcon::GetIcon() const {
  switch (iconType) {
    case Alien:
    // Both kinds of alien share an icon; the colour tells them apart.
    case Alien_Special:
      return alienIcon.Get();
    case Planet:
      return planetIcon.Get();
    case Boss:
      return bossIcon.Get();
    default:
      return nullptr;
  }
}

// Leaves objectDots as it is and appends to it, so a rebuild has to go through RefreshMinimap,
// which removes the old dots first.
void Adventure_MiniMap::Init() {
  AdventureManager* manager = AdventureManager::Instance();
  if (!manager || !manager->adventureMap) return;
  myShip = manager->ship;
  adventureObjects.clear();
  for (const Ref<AdventureObject>& obj : manager->adventureMap->objects) {
    if (!obj || !obj->node.IsActive()) continue;
    const E_AdventureObjectType type = obj->type;
    if (type == Alien || type == Alien_Special || type == Planet || type == Boss) adventureObjects.push_back(obj);
  }
  Node& container = minimapContainer ? *minimapContainer : node;
  for (const Ref<AdventureObject>& obj : adventureObjects) {
    Node& dot =
        ui::Widget<Adventure_MiniMapIcon>([](Adventure_MiniMapIcon& icon) { return Dot(icon); }).AddTo(container);
    dot.name = fmt::format("Dot_{}_{}", obj->type, obj->objIdx);
    dot.Get<Adventure_MiniMapIcon>().Set(obj->type, GetObjectColor(*obj));
    objectDots.emplace_back(obj, dot);
  }
  // Keeps the player's mark drawn over the dots just added.
  if (player) player->SetAsLastSibling();
  // Places the dots at once, so that they don't wait at the centre for the next frame.
  LateUpdate();
}

void Adventure_MiniMap::RefreshMinimap() {
  for (auto& [obj, dot] : objectDots) {
    if (dot) dot->Destroy();
  }
  objectDots.clear();
  Init();
}

void Adventure_MiniMap::SetMinimapSize(float size) {
  minimapSize = size;
  if (minimapContainer) {
    if (auto* rect = minimapContainer->GetRect()) rect->SetSize({size, size});
  }
}

Vec2 Adventure_MiniMap::WorldToMinimapPosition(Vec2 worldOffset) const {
  // The radar's full size spans twice the range: at size 200 and range 50, 10 world units become
  // 20.
  return worldOffset * minimapSize / (2 * minimapRange);
}

Color Adventure_MiniMap::GetObjectColor(const AdventureObject& obj) {
  const E_AdventureObjectType type = obj.type;
  // Has to come before the switch, which has no special kinds and would paint them the default
  // grey.
  if (IsSpecial(type)) return specialColor;
  switch (type) {
    case Asteroid:
      return asteroidColor;
    case Capsule:
    case RandomCapsule:
      return capsuleColor;
    case Satellite:
      return satelliteColor;
    case Alien:
      return alienColor;
    case Planet:
      return planetColor;
    case Boss:
      return bossColor;
    default:
      return {0.5f, 0.5f, 0.5f, 1};
  }
}

Node* Adventure_MiniMap::DotOf(const AdventureObject& obj) const {
  for (const auto& [dotObj, dot] : objectDots) {
    if (dotObj.Get() == &obj) return dot.Get();
  }
  return nullptr;
}

void Adventure_MiniMap::LateUpdate() {
  if (!myShip) return;
  const Vec2 ship = myShip->node.Position();
  for (const auto& [obj, dot] : objectDots) {
    if (!obj || !dot) continue;
    // A hidden object keeps its pair, so its dot can return when the object does.
    if (!obj->node.IsActive()) {
      if (dot->IsActiveSelf()) dot->SetActive(false);
      continue;
    }
    const Vec2 offset = WorldToMinimapPosition(obj->node.Position() - ship);
    dot->SetLocalPosition(offset);
    const bool shown = offset.Length() <= minimapSize * kShownShare;
    if (dot->IsActiveSelf() != shown) dot->SetActive(shown);
  }
}

}  // namespace velkaro
