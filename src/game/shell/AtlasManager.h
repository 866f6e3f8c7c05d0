#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Singleton.h"
#include "game/model/enums/DiggerEnums.h"
#include "game/model/enums/ItemEnums.h"

namespace velkaro {

VELKARO_ENUM(E_AtlasType, Gear = 0, Skill = 1, Planet = 2, Item = 3, Digger = 4, Contents = 5, Board = 6);

/// Finds the sprites that the game picks by name while it runs. A sprite that is not there is logged and comes back
/// empty. Atlases stay for the life of the process.
class AtlasManager final : public Singleton<AtlasManager> {
 public:
  /// Takes the essential atlases, which are those of `E_AtlasType`. Throws when none of them is available.
  void Init(const std::vector<const Atlas*>& available = Assets::Atlases());

  bool IsLoaded(std::string_view addrKey) const { return loadedAtlasAddrKeyList.contains(addrKey); }
  /// Makes an atlas known at once, while its pictures are decoded in the background. Throws for an unknown key.
  /// The key of a mode with a single stage, such as "Atlas_Dungeon_A", stands for its atlas "Atlas_Dungeon_A_1".
  void LoadAtlas(std::string_view addrKey);

  Sprite GetSprite(std::string_view atlasName, std::string_view spriteName);
  Sprite GetSprite(E_AtlasType atlasType, std::string_view spriteName);

  Sprite GetItemSprite(E_ItemType type);
  Sprite GetDiggerSprite(E_DiggerType type);
  Sprite GetBoardModuleSprite(int index);
  Sprite GetPlanetSprite(int chapter, int stage, bool isIcon);
  /// From the atlas of the selected mode and stage.
  Sprite GetStageSprite(std::string_view spriteName);

 private:
  void Register(const Atlas& atlas);

  std::map<std::string, const Atlas*, std::less<>> spriteAtlasDic;
  /// By "<atlas>_<sprite>". Misses are kept too, so each is logged once.
  std::map<std::string, Sprite> spriteDic;
  std::set<std::string, std::less<>> loadedAtlasAddrKeyList;
};

}  // namespace velkaro
