#include "game/App.h"

#include "base/Random.h"
#include "engine/render/Screen.h"
#include "game/adventure/AdventureScreen.h"
#include "game/lobby/LobbyScreen.h"
#include "game/model/GameRoot.h"
#include "game/online/OnlinePorts.h"
#include "game/shell/Language.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/ShellScreens.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

/// Plugs the features into the model.
void InstallPorts() {
  GameRoot::Install<ShellScreens>();
  GameRoot::Install<LobbyScreen>();
  GameRoot::Install<AdventureScreen>();
  InstallOnlinePorts();
}

void ApplySafeArea() {
  const SafeAreaInsets& shares = Platform::Get().GetDevice().safeArea;
  const Vec2 size = Screen::PixelSize();
  Screen::SetSafeInsets({shares.left * size.x, shares.top * size.y, shares.right * size.x, shares.bottom * size.y});
}

}  // namespace

App::App() {
  Random::Seed(Platform::Get().GetEntropy().NextBits());
  InstallPorts();
  Language::Apply();
  Scene::Load(kSplashScene);
}

void App::Tick(float seconds) {
  Platform::Get().Update(seconds);
  if (paused) return;
  // A desktop keeps the game running beside the browser, so it is told at once that the player has left and is back.
  if (Platform::Get().GetLinkOpener().TakeVisit()) {
    SetPaused(true);
    SetPaused(false);
  }
  ApplySafeArea();
  engine.Tick(seconds);
}

void App::SetPaused(bool pause) {
  if (std::exchange(paused, pause) == pause) return;
  engine.SetPaused(pause);
}

}  // namespace velkaro
