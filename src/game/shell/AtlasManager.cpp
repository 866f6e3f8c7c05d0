/*
 * Keeps two maps: the atlases by name, and the sprites already looked up in them. Init and
 * LoadAtlas fill the first through Register. The other getters build an atlas name and a sprite
 * name and end in the GetSprite that takes two strings, which fills the second. An atlas has to be
 * registered before its sprites can be found.
 */
#include "game/shell/AtlasManager.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "game/model/GameRoot.h"

namespace velkaro {
namespace {

std::string AtlasName(E_AtlasType type) { return fmt::format("Atlas_{}", type); }

}  // namespace

void AtlasManager::Init(const std::vector<const Atlas*>& available) {
  spriteAtlasDic.clear();
  spriteDic.clear();
  for (const Atlas* atlas : available) {
    if (std::ranges::count(EnumValues<E_AtlasType>(), atlas->Name(), AtlasName) > 0) Register(*atlas);
  }
  // One match is enough to pass; a single absent atlas shows only when a sprite is asked of it.
  if (spriteAtlasDic.empty()) throw std::runtime_error("EssentialAtlas is missing");
}

void AtlasManager::LoadAtlas(std::string_view addrKey) {
  if (IsLoaded(addrKey)) return;
  const Atlas* atlas = Assets::FindAtlas(addrKey);
  if (!atlas) atlas = Assets::FindAtlas(fmt::format("{}_1", addrKey));
  if (!atlas) throw std::runtime_error(fmt::format("There is no atlas \"{}\"", addrKey));
  Register(*atlas);
  atlas->Preload();
  // Keeps the key as it was asked for, while Register goes by the atlas's own name:
  // "Atlas_Dungeon_A" here, "Atlas_Dungeon_A_1" there.
  loadedAtlasAddrKeyList.emplace(addrKey);
}

void AtlasManager::Register(const Atlas& atlas) { spriteAtlasDic[atlas.Name()] = &atlas; }

Sprite AtlasManager::GetSprite(std::string_view atlasName, std::string_view spriteName) {
  const std::string key = fmt::format("{}_{}", atlasName, spriteName);
  if (const auto cached = spriteDic.find(key); cached != spriteDic.end()) return cached->second;

  Sprite sprite;
  if (const auto atlas = spriteAtlasDic.find(atlasName); atlas != spriteAtlasDic.end()) {
    // Stored even when the atlas lacks the sprite. With the atlas itself unknown nothing is
    // stored, so the sprite can still be found after a later LoadAtlas, but until then each try
    // logs an error.
    sprite = spriteDic[key] = atlas->second->Find(spriteName);
  }
  if (!sprite) Log::Error("{} is not loaded", spriteName);
  return sprite;
}

Sprite AtlasManager::GetSprite(E_AtlasType atlasType, std::string_view spriteName) {
  return GetSprite(AtlasName(atlasType), spriteName);
}

Sprite AtlasManager::GetItemSprite(E_ItemType type) {
  return GetSprite(E_AtlasType::Item, fmt::format("Item_{}", type));
}

Sprite AtlasManager::GetDiggerSprite(E_DiggerType type) {
  return GetSprite(E_AtlasType::Digger, fmt::format("Digger_{}", type));
}

Sprite AtlasManager::GetBoardModuleSprite(int index) {
  return GetSprite(E_AtlasType::Board, fmt::format("Board_{}", index));
}

Sprite AtlasManager::GetPlanetSprite(int chapter, int stage, bool isIcon) {
  // Chapter 2, stage 5 gives "Planet_2_5", or "Icon_Planet_2_5" for the icon.
  return GetSprite(E_AtlasType::Planet, fmt::format("{}Planet_{}_{}", isIcon ? "Icon_" : "", chapter, stage));
}

Sprite AtlasManager::GetStageSprite(std::string_view spriteName) {
  const GameRoot& root = GameRoot::Instance();
  return GetSprite(fmt::format("Atlas_{}_{}", root.GetSelectedGameMode(), root.GetSelectedGameStage()), spriteName);
}

}  // namespace velkaro
