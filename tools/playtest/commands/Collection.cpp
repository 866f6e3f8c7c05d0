// module NAME [COUNT [LEVEL]]: hands the player board modules, unequipped, by table name or index, at level 1 or
// at LEVEL, as if upgraded so far.
//   module Floor_Gun 3      module 403      module Floor_Gun 1 6
// next-seed SEED...: puts seeds at the front of the record's queue, so that the next draws and merges play out so.

#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

const BoardModuleData& ModuleRow(const std::string& name) {
  if (const auto* row = BoardModuleData::BoardModuleDataList.Find(&BoardModuleData::addr_key, name)) return *row;
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
    if (const auto* row = BoardModuleData::BoardModuleDataMap.Find(std::stoi(name))) return *row;
  }
  throw std::runtime_error(name + " is no board module");
}

void GiveModule(Driver& game, Arguments& args) {
  game.WaitUntil([] { return GameRoot::Instance().IsInit(); }, "the save to load");
  const BoardModuleData& row = ModuleRow(args.Word());
  const int count = args.HasMore() ? args.Int() : 1;
  const int level = args.HasMore() ? args.Int() : 1;
  if (level < 1) throw std::runtime_error("a module's level starts at 1");
  auto& modules = GameRoot::UDS().GetUD().BoardModuleList;
  for (int i = 0; i < count; ++i) {
    GameRoot::UDS().AddBoardModule(row.index);
    modules.back().Level = level;
  }
}

void NextSeed(Driver& game, Arguments& args) {
  game.WaitUntil([] { return GameRoot::Instance().IsInit(); }, "the save to load");
  std::vector<int> seeds;
  while (args.HasMore()) seeds.push_back(args.Int());
  auto& queue = GameRoot::UDS().GetUD().RandomSeeds;
  queue.insert(queue.begin(), seeds.begin(), seeds.end());
}

const Command kCommands[] = {{"module", GiveModule}, {"next-seed", NextSeed}};

}  // namespace
}  // namespace velkaro
