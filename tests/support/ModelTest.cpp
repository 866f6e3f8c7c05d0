/*
 * Builds the model's world in layers: the platform on the temporary folder, the tables, then in
 * Launch the engine, the random seed, the fake ports and last the model's Init. A restart repeats
 * only the platform and Launch, so the tables are not loaded again and the four port pointers are
 * set anew.
 */
#include "support/ModelTest.h"

#include "base/Random.h"
#include "engine/scene/Scene.h"
#include "game/model/tables/TableLoader.h"

namespace velkaro {

ModelTest::ModelTest() {
  platform.emplace(TestPlatformOptions{.dataFolder = folder.Path()});
  TableLoader::LoadAllNow();
  Launch();
}

ModelTest::~ModelTest() { EXPECT_THAT(log.errors, testing::IsEmpty()); }

void ModelTest::Launch() {
  engine.emplace();
  Random::Seed(platform->GetEntropy().NextBits());
  run = &GameRoot::Install<FakeRun>();
  analytics = &GameRoot::Install<FakeAnalytics>();
  cloud = &GameRoot::Install<FakeCloud>();
  screens = &GameRoot::Install<FakeScreens>();
  GameRoot::Instance().Init();
}

void ModelTest::Restart() {
  // Taken first, since emplace destroys the old platform. The engine goes before that, while its
  // platform still exists.
  const TestPlatformOptions options = platform->RestartOptions();
  engine.reset();
  platform.emplace(options);
  Launch();
}

void ModelTest::Tick(int frames) {
  while (frames-- > 0) {
    platform->Update(1 / 60.0f);
    engine->Tick(1 / 60.0f);
  }
}

void ModelTest::PretendScene(std::string name) { Scene::Root().name = std::move(name); }

void ModelTest::SetProgress(int chapter, int stage, int level) {
  Record().Chapter = chapter;
  GameRecord& progress = Player().GetGameRecord(E_GameMode::Stage);
  progress.Stage = stage;
  progress.Level = level;
}

void PrintTo(const BigNumber& number, std::ostream* out) { *out << number.ToString(); }

void PrintTo(const DateTime& time, std::ostream* out) { *out << time.Format(); }

void PrintTo(const HvParameter& parameter, std::ostream* out) {
  *out << parameter.key << '='
       << std::visit([](const auto& value) { return testing::PrintToString(value); }, parameter.value);
}

}  // namespace velkaro
