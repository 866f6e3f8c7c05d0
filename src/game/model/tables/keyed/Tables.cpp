/*
 * Reads the keyed tables on a worker, builds a whole new set and only then swaps it in as the
 * shared instance. A key that does not parse throws in `Load`, before the swap, so the former set
 * stays in use.
 */
#include "game/model/tables/keyed/Tables.h"

#include "engine/task/Wait.h"
#include "game/model/tables/keyed/CrossPromotionInfo.h"
#include "platform/Platform.h"

namespace velkaro::Halvorn {
namespace {

CrossPromotionInfo ReadCrossPromotions(const Workbook& asset) {
  CrossPromotionInfo table;
  table.DataList = ReadRows<CrossPromotionInfoData>(GetSheet(asset, CrossPromotionInfoData::kSheetName));
  // `FirstKey` and `DataList` are matched by position: a first row with idx 7 gives FirstKey[0] =
  // "7", which `Load` maps back to row 0.
  for (const CrossPromotionInfoData& game : table.DataList) table.FirstKey.push_back(std::to_string(game.idx));
  return table;
}

}  // namespace

std::unique_ptr<Tables> Tables::s_Instance;

Task<> Tables::Create() {
  const auto asset = std::make_shared<Workbook>();
  const std::filesystem::path file = Platform::Get().AssetsFolder() / "data" / "Tables";
  co_await OnWorker([asset, file] { *asset = ReadGameData(file); });

  auto tables = std::make_unique<Tables>();
  tables->AddTable(ReadCrossPromotions(*asset));
  tables->Load();
  s_Instance = std::move(tables);
}

const Tables* Tables::Instance() {
  if (!s_Instance) Create();
  return s_Instance.get();
}

void Tables::Load() {
  for (const auto& table : tableList) table->Load();
}

}  // namespace velkaro::Halvorn
