/*
 * Gives the rules tests a player, the game's tables and a run whose cards the test picks. The
 * fixture installs that run in GameRoot, and its helpers set the progress, mode, scene name and
 * clock. Tests change this shared state directly, so the tables are loaded afresh before and after
 * each one.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/TableLoader.h"
#include "platform/Device.h"
#include "platform/testing/TestPlatform.h"

namespace velkaro {

/// A run that holds whichever cards a test takes.
class CardsRun : public RunPort {
 public:
  // The row is looked up now and kept by pointer, so a test's own SkillData rows must be in place
  // before it takes cards.
  void Take(E_SkillType skill, int times = 1) {
    cards.insert(cards.end(), times, &SkillData::SkillDataList.Get(&SkillData::skill_type, skill));
  }

  int GetSkillLevel(E_SkillType skill) const override { return Count(skill, &SkillData::skill_type); }
  int GetGearUpgradeCount(E_GearType gear) const override { return Count(gear, &SkillData::gear_type); }
  float GetSkillValue(E_SkillType skill) const override {
    float sum = 0;
    for (const SkillData* card : cards) sum += card->skill_type == skill ? GetValue(*card) : 0;
    return sum;
  }
  std::vector<E_GearType> GetUpgradedGears() const override { return gears; }
  // Full from the fourth gear on. The test fills gears itself, as Take leaves it alone.
  bool IsMaxSkillSlot() const override { return gears.size() > 3; }
  float GetBoardY() const override { return boardY; }

  std::vector<E_GearType> gears;
  float boardY = 0;

 private:
  int Count(auto value, auto column) const { return static_cast<int>(std::ranges::count(cards, value, column)); }

  std::vector<const SkillData*> cards;
};

/// A new player at noon on Monday 5 January 2026, with the game's tables. A test that depends on a table's values puts
/// its own rows in, so that rebalancing the game breaks nothing here.
class RulesTest : public testing::Test {
 protected:
  RulesTest() { TableLoader::LoadAllNow(); }
  // Rows that a test put in would otherwise reach the next one.
  ~RulesTest() override { TableLoader::LoadAllNow(); }

  void MoveTo(int chapter, int stage, int level) {
    record.Chapter = chapter;
    player.GetGameRecord(E_GameMode::Stage).Stage = stage;
    player.GetGameRecord(E_GameMode::Stage).Level = level;
  }

  void EnterRun(E_GameMode mode) {
    GameRoot::Instance().currGameMode = mode;
    Scene::Root().name = "InGameScene";
  }

  void SkipTo(DateTime time) { platform.SkipTime(time - TimeSystem::GetCurTime()); }

  TestPlatform platform;
  Engine engine;
  UserDataSystem& player = GameRoot::UDS();
  UserData& record = player.GetUD();
  CardsRun& run = GameRoot::Install<CardsRun>();
};

MATCHER_P(IsAbout, expected, "") {
  const double actual = BigNumber(arg).ToDouble();
  *result_listener << "which is " << actual;
  // The tolerance is relative: an expected 1,000,000 passes within 10, while an expected 0 passes
  // only for exactly 0.
  return std::abs(actual - expected) <= 1e-5 * std::abs(expected);
}

}  // namespace velkaro
