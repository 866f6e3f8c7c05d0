#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "game/model/enums/Enums.h"
#include "game/shell/AtlasManager.h"

namespace velkaro {

/// Picks the sprite of its node's image by name from an atlas:
///   ui::Image().Size(96).With<DynamicImage>().Bind(card.icon)
class DynamicImage : public Component {
 public:
  /// A name given here is looked up before the first frame.
  explicit DynamicImage(E_AtlasType type = E_AtlasType::Item, std::string atlasName = {})
      : type(type), atlasName(std::move(atlasName)) {}

  void SetImage(E_AtlasType atlasType, E_SkillType skillType) { Show(atlasType, EnumName(skillType)); }
  void SetImage(E_AtlasType atlasType, E_GearType gearType) { Show(atlasType, EnumName(gearType)); }

 private:
  void Start() override;
  void Show(E_AtlasType atlasType, std::string_view spriteName);

  E_AtlasType type;
  std::string atlasName;
  Ref<Image> targetImage = node.Get<Image>();
};

}  // namespace velkaro
