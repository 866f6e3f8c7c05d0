/*
 * Answers small questions about the current run, the player's progress and the device by asking
 * the game's shared objects and the platform. The mode tests all rest on ranges of E_GameMode.
 */
#include "game/model/rules/Const.h"

#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/HvUtility.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "platform/services/AdMediation.h"

namespace velkaro::Const {
namespace {

bool IsModeWithin(E_GameMode first, E_GameMode last) {
  const E_GameMode mode = GameRoot::Instance().currGameMode;
  // Both ends count, and the test relies on the order of the enumerators: a mode inserted between
  // two ends would join that group.
  return mode >= first && mode <= last;
}

}  // namespace

bool IsOneTimeEventMode() { return IsModeWithin(E_GameMode::Event_A, E_GameMode::Event_B); }
bool IsAdventurePlanetMode() { return IsModeWithin(E_GameMode::Adventure_A, E_GameMode::Adventure_D); }
bool IsAdventureBossMode() { return IsModeWithin(E_GameMode::Adventure_Boss_A, E_GameMode::Adventure_Boss_C); }
bool IsAdventureMode() { return IsAdventurePlanetMode() || IsAdventureBossMode(); }

bool IsInGameScene() { return Scene::Name() == "InGameScene"; }

int GetStagePoint() {
  UserDataSystem& player = GameRoot::UDS();
  const GameRecord& record = player.GetGameRecord(E_GameMode::Stage);
  // Chapters count from 0 here: chapter 0, stage 2, level 3 gives (0 + 2 - 1) * 6 + 3 = 9.
  return GetStagePoint(player.GetChapter(), record.Stage, record.Level);
}

std::int64_t GetUUID() { return Halvorn::HvUtility::GetUUID(); }

Color ParseColor(std::string_view hex) { return Halvorn::HvUtility::TryParseHtmlColor(hex).value_or(kBlack); }

std::string GetCountryCode() { return Text::ToUpper(Online().ads->CountryCode()); }

bool CheckInternetConnection() { return !TimeSystem::IsLocalTime() && Platform::Get().GetDevice().isReachable; }

}  // namespace velkaro::Const
