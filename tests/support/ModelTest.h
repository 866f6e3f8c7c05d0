#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "base/LogCapture.h"
#include "engine/Engine.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestPlatform.h"
#include "support/FakePorts.h"

namespace velkaro {

/// The model without any screen: an engine, a test platform, the game's tables and a new player, at noon on Monday
/// 5 January 2026. An error left in the log fails the test.
class ModelTest : public testing::Test {
 protected:
  ModelTest();
  ~ModelTest() override;

  /// Ends the game without saving, as a crash would, and starts it again on the same folder.
  void Restart();
  void Tick(int frames = 1);
  void RunFor(float seconds) { Tick(static_cast<int>(std::lround(seconds * 60))); }
  void SkipTo(DateTime time) { platform->SkipTime(time - TimeSystem::GetCurTime()); }
  void SkipHours(double hours) { platform->SkipTime(TimeSpan::FromHours(hours)); }
  /// Gives the empty scene that name, which is all that the model sees of a scene.
  static void PretendScene(std::string name);
  static void SetProgress(int chapter, int stage, int level);
  static void SetMode(E_GameMode mode) { GameRoot::Instance().currGameMode = mode; }

  static UserDataSystem& Player() { return GameRoot::UDS(); }
  static UserData& Record() { return Player().GetUD(); }
  static double Count(E_ItemType type) { return Player().GetItemCount(type).ToDouble(); }
  std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

  LogCapture log;
  TempFolder folder;
  std::optional<TestPlatform> platform;
  std::optional<Engine> engine;
  FakeRun* run = nullptr;
  FakeAnalytics* analytics = nullptr;
  FakeCloud* cloud = nullptr;
  FakeScreens* screens = nullptr;

 private:
  void Launch();
};

void PrintTo(const BigNumber& number, std::ostream* out);
void PrintTo(const DateTime& time, std::ostream* out);
void PrintTo(const HvParameter& parameter, std::ostream* out);

}  // namespace velkaro
