#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "engine/scene/Singleton.h"
#include "game/model/enums/Enums.h"
#include "game/model/player/ShopSystem.h"
#include "game/model/player/UserDataSystem.h"
#include "game/model/ports/AdsPort.h"
#include "game/model/ports/AdventurePort.h"
#include "game/model/ports/AnalyticsPort.h"
#include "game/model/ports/AttributionPort.h"
#include "game/model/ports/CloudPort.h"
#include "game/model/ports/LobbyPort.h"
#include "game/model/ports/LoginPort.h"
#include "game/model/ports/OfferwallPort.h"
#include "game/model/ports/RunPort.h"
#include "game/model/ports/ScreensPort.h"

namespace velkaro {

/// The root of the model. For as long as the game runs it owns the player's data, the shop state and the ports, and
/// remembers which mode and stage are being played.
class GameRoot : public Singleton<GameRoot> {
 public:
  static UserDataSystem& UDS() { return Instance().UserDataSys; }
  static ShopSystem& SHS() { return Instance().ShopSys; }

  static AnalyticsPort& TAP() { return Installed<AnalyticsPort>(); }
  static OfferwallPort& TPJ() { return Installed<OfferwallPort>(); }
  static LoginPort& PLP() { return Installed<LoginPort>(); }
  static AdsPort& Ads() { return Installed<AdsPort>(); }
  static AdventurePort& Adventure() { return Installed<AdventurePort>(); }
  static AttributionPort& Attribution() { return Installed<AttributionPort>(); }
  static CloudPort& Cloud() { return Installed<CloudPort>(); }
  static LobbyPort& Lobby() { return Installed<LobbyPort>(); }
  static RunPort& Run() { return Installed<RunPort>(); }
  static ScreensPort& Screens() { return Installed<ScreensPort>(); }

  /// Makes a `T` and puts it in the place of the port it derives from.
  template <class T, class... Args>
  static T& Install(Args&&... args) {
    auto port = std::make_unique<T>(std::forward<Args>(args)...);
    T& installed = *port;
    std::get<Slot<typename T::Interface>>(Instance().ports).port = std::move(port);
    return installed;
  }

  /// Loads the save, or starts a new one. The first call also starts sign-in. Nothing is saved before it.
  void Init();
  bool IsInit() const { return isInit; }

  E_GameMode GetSelectedGameMode() const { return currGameMode; }
  int GetSelectedGameStage() const { return currGameStage; }
  void SetSelectGameMode(E_GameMode mode, int stage);

  bool isInit = false;
  E_GameMode currGameMode = E_GameMode::Stage;
  int currGameStage = 1;

  /// The event run starts past the blocks that the player would clear with ease.
  bool SkipFrontStepOneTimeEvent = false;
  /// The score that the event page offered for them. It measures the blocks as they stand outside a run, and the run
  /// honours the offer, where its own tougher blocks would give a smaller one.
  int SkipScoreOneTimeEvent = 0;
  /// The lobby has already opened the mining reward by itself.
  bool IsShowMiningReward = false;
  bool IgnoreSkipAdCondition = false;
  /// This launch created the save.
  bool IsNewUser = false;
  /// The shop page opens on its crystal tab next time.
  bool moveToCrystalShop = false;

 private:
  template <class T>
  struct Slot {
    std::unique_ptr<T> port = std::make_unique<T>();
  };
  template <class... T>
  using Slots = std::tuple<Slot<T>...>;

  template <class T>
  static T& Installed() {
    return *std::get<Slot<T>>(Instance().ports).port;
  }

  UserDataSystem UserDataSys;
  ShopSystem ShopSys;
  Slots<AdsPort, AdventurePort, AnalyticsPort, AttributionPort, CloudPort, LobbyPort, LoginPort, OfferwallPort, RunPort,
        ScreensPort>
      ports;
};

}  // namespace velkaro
