#pragma once

#include <gtest/gtest.h>
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/board/Board.h"
#include "game/run/ground/GroundComponent.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Driver.h"

namespace velkaro {

/// The real game, driven into a run.
class RunTest : public testing::Test {
 protected:
  /// Enters a level that has no boss and no tutorial, unless told otherwise.
  void Enter(std::string_view progress = "0 2 2") {
    if (!GameManager::GetInstance()) game.WaitForHome();
    game.Run(fmt::format("progress {}\nenter Stage", progress));
    game.Tick(2);
  }

  /// A run in which nothing happens by itself: the board stands, and the gears and the crew rest.
  void EnterStill() {
    Enter();
    TheBoard().SetMoveEnable(false);
    TheBoard().PauseAllGear();
    TheBoard().PauseAllWorker();
    game.Wait(0.6f);
  }

  /// Digs by hand until the nearest row is below that depth, keeping the board out of harm's way.
  void DigTo(float depth) {
    while (TopRow().node.Y() > -depth) TopRow().Kill();
    TheBoard().node.SetY(TopRow().node.Y() + 11);
    game.Wait(0.15f);
  }

  /// Changes every row of a table. Only before the run begins.
  template <class Row>
  static void EditRows(const std::function<void(Row&)>& edit) {
    std::vector<Row> rows(Row::List().begin(), Row::List().end());
    for (Row& row : rows) edit(row);
    ReplaceRows(std::move(rows));
  }

  static const EnemyData& EnemyRow(std::string_view key) {
    return EnemyData::EnemyDataList.Get(&EnemyData::addr_key, key);
  }
  static GameManager& TheRun() { return GameManager::Instance(); }
  static Board& TheBoard() { return TheRun().GetBoard(); }
  static Ground& TopRow() { return *Ref(TheRun().GetGc().GetNearstGround()); }
  static bool IsOpen(std::string_view popup) { return PopupManager::Instance().IsShowDialog(popup); }

  void TearDown() override { EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{}); }

  Driver game;
};

}  // namespace velkaro
