#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/LogCapture.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace velkaro {

/// A bare engine. An error left in the log fails the test.
class EngineTest : public testing::Test {
 protected:
  ~EngineTest() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  void Tick(int frames = 1) {
    while (frames-- > 0) engine.Tick(1 / 60.0f);
  }
  void RunFor(float seconds) { Tick(static_cast<int>(std::lround(seconds * 60))); }
  /// One frame that holds exactly one fixed step.
  void Step() { engine.Tick(Time::kFixedStep); }

  static Node& Spawn(std::string name = {}, Vec2 position = {}) {
    return Scene::Root().AddChild(std::move(name), position);
  }
  std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

  LogCapture log;
  Engine engine;
};

}  // namespace velkaro
