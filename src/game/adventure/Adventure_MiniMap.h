#pragma once

#include <map>
#include <vector>

#include "engine/ui/Image.h"
#include "game/adventure/AdventureObject.h"

namespace velkaro {

class SpaceShip;

/// One dot of the radar, with an icon for each kind that has one.
class Adventure_MiniMapIcon final : public Component {
 public:
  Ref<Image> alienIcon;
  Ref<Image> planetIcon;
  Ref<Image> bossIcon;

  void Set(E_AdventureObjectType type, Color color);
  Image* GetIcon() const;
  E_AdventureObjectType IconType() const { return iconType; }

 private:
  E_AdventureObjectType iconType = E_AdventureObjectType::None;
};

/// The radar around the ship: aliens, planets and bosses within reach, on every frame.
class Adventure_MiniMap final : public Component {
 public:
  Ref<Node> player;
  Ref<Node> minimapContainer;
  float minimapRange = 50;
  float minimapSize = 200;

  static constexpr Color bossColor{1, 0, 0, 1};
  static constexpr Color planetColor{0, 0, 1, 1};
  static constexpr Color asteroidColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr Color capsuleColor{1, 0.92156863f, 0.015686275f, 1};
  static constexpr Color satelliteColor{0, 1, 1, 1};
  static constexpr Color alienColor{1, 0, 1, 1};
  static constexpr Color specialColor{1, 1, 1, 1};

  void Init();
  void RefreshMinimap();
  void SetMinimapRange(float range) { minimapRange = range; }
  void SetMinimapSize(float size);
  Vec2 WorldToMinimapPosition(Vec2 worldOffset) const;
  static Color GetObjectColor(const AdventureObject& obj);
  /// The dot of an object, if it has one.
  Node* DotOf(const AdventureObject& obj) const;
  std::size_t DotCount() const { return objectDots.size(); }

 private:
  void LateUpdate() override;

  Ref<SpaceShip> myShip;
  std::vector<Ref<AdventureObject>> adventureObjects;
  std::vector<std::pair<Ref<AdventureObject>, Ref<Node>>> objectDots;
};

}  // namespace velkaro
