/*
 * Looks up the stored name at start unless it is blank after trimming; the lookup gets the
 * untrimmed name.
 */
#include "game/widgets/DynamicImage.h"

#include "base/Text.h"

namespace velkaro {

void DynamicImage::Start() {
  if (!Text::Trim(atlasName).empty()) Show(type, atlasName);
}

void DynamicImage::Show(E_AtlasType atlasType, std::string_view spriteName) {
  targetImage->sprite = AtlasManager::Instance().GetSprite(atlasType, spriteName);
}

}  // namespace velkaro
