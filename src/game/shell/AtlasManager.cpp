#include "game/shell/AtlasManager.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Atlas.h"
#include "game/model/GameRoot.h"

namespace velkaro {
namespace {

std::string AtlasName(E_AtlasType type) { return fmt::format("Atlas_{}", type); }

}  // namespace

void AtlasManager::Init() {
  spriteAtlasDic.clear();
  for (const E_AtlasType type : EnumValues<E_AtlasType>()) {
    if (const Atlas* atlas = Assets::FindAtlas(AtlasName(type))) Register(*atlas);
  }
  if (spriteAtlasDic.empty()) throw std::runtime_error("EssentialAtlas is missing");
}

void AtlasManager::LoadAtlas(std::string_view addrKey) {
  const Atlas* atlas = Assets::FindAtlas(addrKey);
  if (!atlas) atlas = Assets::FindAtlas(fmt::format("{}_1", addrKey));
  if (!atlas) throw std::runtime_error(fmt::format("There is no atlas \"{}\"", addrKey));
  Register(*atlas);
  atlas->Preload();
  loadedAtlasAddrKeyList.emplace(addrKey);
}

void AtlasManager::Register(const Atlas& atlas) { spriteAtlasDic[atlas.Name()] = &atlas; }

Sprite AtlasManager::GetSprite(std::string_view atlasName, std::string_view spriteName) {
  const auto found = spriteAtlasDic.find(atlasName);
  const bool isRegistered = found != spriteAtlasDic.end();
  const Sprite sprite = isRegistered ? found->second->Find(spriteName) : Sprite();
  if (!sprite && (!isRegistered || reportedMisses.insert(fmt::format("{}_{}", atlasName, spriteName)).second)) {
    Log::Error("{} is not loaded", spriteName);
  }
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
  return GetSprite(E_AtlasType::Planet, fmt::format("{}Planet_{}_{}", isIcon ? "Icon_" : "", chapter, stage));
}

Sprite AtlasManager::GetStageSprite(std::string_view spriteName) {
  const GameRoot& root = GameRoot::Instance();
  return GetSprite(fmt::format("Atlas_{}_{}", root.GetSelectedGameMode(), root.GetSelectedGameStage()), spriteName);
}

}  // namespace velkaro
