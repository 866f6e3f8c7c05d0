/*
 * Collects the parameters of analytics events and passes them to the analytics port. The
 * specialised senders build their own parameters and go through SendLog, which starts the
 * coroutine Send and does not wait for it. Send may first wait for the game root to be
 * initialised, then adds the player's progress and test groups, and only then reports. The steps
 * that read game state or call the port run inside Guarded, which turns an exception into a log
 * line.
 */
#include "game/model/rules/SendLog.h"

#include "base/Log.h"
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/ComponentExtensions.h"

namespace velkaro::Const {
namespace {

/// Analytics must never break what it reports on.
void Guarded(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    // The exception ends here, and whatever follows the guarded step still runs.
    Log::Error("{}", error.what());
  }
}

void AppendProgress(HvParameters& parameters) {
  UserDataSystem& player = GameRoot::UDS();
  parameters.emplace_back("chapter", player.GetChapter());
  parameters.emplace_back("stage", player.GetGameStage(E_GameMode::Stage));
  parameters.emplace_back("lv", player.GetGameLevel(E_GameMode::Stage));
}

// The arguments are taken by value because the coroutine can outlive the caller's statement while
// it waits; references could dangle by the time it resumes.
Task<> Send(std::string eventName, HvParameters parameters, bool withDefaultLog, bool withAbTestLog) {
  // Progress is read from the player's data, so it has to wait for initialisation. It therefore
  // shows the state at sending, not at the call.
  if (withDefaultLog) co_await Until([] { return GameRoot::Instance().isInit; });
  Guarded([&] {
    if (withDefaultLog) AppendProgress(parameters);
    if (withAbTestLog) std::ranges::move(GetAbTestLogParameters(), std::back_inserter(parameters));
  });
  // A guard of its own: if collecting the extra parameters fails, the event still goes out with
  // those gathered so far.
  Guarded([&] { GameRoot::TAP().AllEvent(IngameEventType::None, eventName, parameters); });
}

}  // namespace

void SendLog(std::string eventName, std::vector<HvParameter> parameters, bool withDefaultLog, bool withAbTestLog) {
  // The task is dropped, so the caller neither waits for the event nor learns how it went.
  Send(std::move(eventName), std::move(parameters), withDefaultLog, withAbTestLog);
}

std::vector<HvParameter> GetAbTestLogParameters() {
  HvParameters parameters;
  for (const std::string& key : GameRoot::Cloud().GetAbTestKeys()) {
    // A key without a row in the define table is left out. A row with index 3 yields the parameter
    // "ab_test3".
    if (const DefineData* test = DefineData::DefineDataList.Find(&DefineData::key, key)) {
      parameters.emplace_back(fmt::format("ab_test{}", test->index), GetAbTestType(*test));
    }
  }
  return parameters;
}

void SendUseCrystalLog(const StoreData& data) {
  // The price lookup sits inside the guard too, so a failure there does not reach the purchase
  // that is being reported.
  Guarded([&] { SendUseCrystalLog(data.index, GetPriceData(data).price); });
}

void SendUseCrystalLog(int useType, int price) {
  SendLog("m_use_gem", {{"usetype", useType}, {"usegem", price}}, true, false);
}

void SendAdventureLog(std::string eventName, std::vector<HvParameter> parameters) {
  // The records are read at the call, while the default progress is added later in Send. A missing
  // adventure or pass only leaves out its parameters; the event is sent all the same.
  Guarded([&] {
    if (const AdventureRecord* adventure = GameRoot::UDS().GetAdventureRecord()) {
      parameters.emplace_back("gal_lv", std::to_string(adventure->UnlockedSpace));
      parameters.emplace_back("space_lv", std::to_string(adventure->SpaceShip.Level));
      parameters.emplace_back("round", adventure->Season);
    }
    if (const AdventurePassRecord* pass = GameRoot::UDS().GetAdventurePassRecord()) {
      parameters.emplace_back("type", EnumName(pass->PassPurchaseType));
    }
    SendLog(std::move(eventName), std::move(parameters), true, false);
  });
}

}  // namespace velkaro::Const
