// Short cuts that set up the player's record.

#include "game/model/GameRoot.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Constants.h"
#include "game/model/tables/StoreData.h"
#include "game/shell/SceneStackManager.h"
#include "game/slots/SlotRules.h"
#include "platform/Preferences.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

UserDataSystem& LoadedPlayer(Driver& game) {
  game.WaitUntil([] { return GameRoot::Instance().IsInit(); }, "the save to load");
  return GameRoot::UDS();
}

void Give(Driver& game, Arguments& args) {
  const auto item = args.Member<E_ItemType>();
  const std::optional<BigNumber> count = BigNumber::Parse(args.Word());
  if (!count) throw std::runtime_error("the count is not a number");
  LoadedPlayer(game).AddItem(item, *count);
}

void Progress(Driver& game, Arguments& args) {
  UserDataSystem& player = LoadedPlayer(game);
  player.GetUD().Chapter = args.Int();
  GameRecord& record = player.GetGameRecord(E_GameMode::Stage);
  record.Stage = args.Int();
  record.Level = args.Int();
  // A player who has come this far was offered the time-limited packages and the iron dragon on the way, each of which
  // offers itself once.
  for (const StoreData& row : StoreData::StoreDataList) {
    if (row.category == E_StoreCategory::Limited && row.popup && IsUnLock(row)) {
      Prefs().SetInt(fmt::format("is_show_package_{}_before", row.index), 1);
    }
  }
  if (IsUnLock(StoreData::StoreDataMap.at(Const::CHRONO_DRAGON_PACKAGE_IDX))) {
    Prefs().SetInt("is_show_iron_dragon_buy_popup_before", 1);
  }

  // The lobby reads the progress as it arrives.
  if (Scene::Name() != kLobbyScene) return;
  Scene::Load(kLobbyScene);
  game.Tick();
}

void GearLevels(Driver& game, Arguments& args) {
  const int level = args.Int();
  UserData& record = LoadedPlayer(game).GetUD();
  for (const E_GearType gear : SlotRules::slotItemTypes) record.Gears[gear] = {gear, level};
}

const Command kCommands[] = {{"give", Give}, {"progress", Progress}, {"gear-levels", GearLevels}};

}  // namespace
}  // namespace velkaro
