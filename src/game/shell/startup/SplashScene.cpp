#include "game/shell/startup/SplashScene.h"

#include "base/Log.h"
#include "base/SafeFile.h"
#include "engine/assets/Assets.h"
#include "engine/render/Label.h"
#include "game/model/GameRoot.h"
#include "game/model/player/EtcManager.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Term.h"
#include "game/model/tables/TableLoader.h"
#include "game/online/OnlineStartUp.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr int kOldDeviceMemoryMb = 2048;
constexpr float kClockPatience = 1;
constexpr float kLogoPause = 0.35f;

/// A copy is whole when it matches the picture it was made from; a full disk may have left one empty.
bool IsWhole(const std::filesystem::path& copy, const std::filesystem::path& picture) {
  std::error_code unknown;
  return std::filesystem::file_size(copy, unknown) == std::filesystem::file_size(picture, unknown) && !unknown;
}

void InitNotifications() {
  Platform& platform = Platform::Get();
  if (!platform.GetNotifications().IsPermitted()) return;
  platform.GetNotifications().Init();

  for (const std::string picture : {"push_1.jpg", "push_2.jpg"}) {
    const std::filesystem::path copy = platform.DataFolder() / picture;
    const std::filesystem::path asset = Assets::PathOf("pictures/" + picture);
    if (Prefs().GetInt("is_copied_push_image") == 1 && IsWhole(copy, asset)) continue;
    try {
      SafeFile::Write(copy, SafeFile::Read(asset).value(), platform.GetFileIo());
    } catch (const std::exception& failure) {
      // A reminder without its picture is no reason not to start; the next launch tries again.
      return Log::Warning("Could not copy {}: {}", picture, failure.what());
    }
  }
  Prefs().SetInt("is_copied_push_image", 1);
}

void InitManager() {
  PopupManager::Instance().Init();
  AtlasManager::Instance().Init();
  EtcManager::Instance().Init();
}

void InitPlugin() { Attempt("Failed to initialize plugins", OnlineStartUp::StartBackend); }

}  // namespace

void SplashScene::Awake() {
  const Device& device = Platform::Get().GetDevice();
  isOldDevice = device.memoryMb < kOldDeviceMemoryMb;
  if (isOldDevice) device.halveResolution();
  Time::SetScale(1);
}

Task<> SplashScene::Run() {
  const char* step = "Critical error in splash screen initialization";
  try {
    // The tables are parsed on the worker while the logo, the managers and the services come up; none reads them yet.
    const std::shared_ptr<TableLoader::Reading> tables = TableLoader::StartReading();
    co_await ShowLogo();
    Attempt("Failed to initialize managers", InitManager);
    InitPlugin();
    step = "Failed to initialize data";
    co_await InitData(tables);
  } catch (const std::exception& failure) {
    LogFailure(step, failure);
    defaultCanvas->SetActive(true);
    loadingText->SetText(Term("Page/Page_Loading_Failed", failure.what()));
    Platform::Get().GetDevice().giveUp(fmt::format("{}: {}", step, failure.what()));
  }
}

Task<> SplashScene::ShowLogo() {
  SoundManager& sound = SoundManager::Instance();
  sound.Init();
  sound.PlayBgm("bgm_lobby");
  co_await NextFrame();

  InitNotifications();
  TimeSystem::GetGoogleTime();
  co_await UntilOrTimeout(TimeSystem::IsInit, kClockPatience);

  // The logo's sound has a moment to itself before the canvas shows; the tables go on loading on the worker meanwhile.
  sound.PlaySfx("sfx_logo_show");
  co_await Delay(kLogoPause);
  defaultCanvas->SetActive(true);
}

Task<> SplashScene::InitData(std::shared_ptr<TableLoader::Reading> tables) {
  co_await NextFrame();
  co_await TableLoader::LoadAll(
      tables, Bind(*this, [this](int count, int finishedBefore) {
        loadingText->SetText(fmt::format("{} ({}/{})", Term("Page/Page_Loading_Init"), finishedBefore + 1, count));
      }));
  co_await OnlineStartUp::FetchRemoteConfig();
  co_await NextFrame();

  GameRoot::Instance().Init();
  co_await NextFrame();
  OnlineStartUp::StartPlayerServices();
  co_await NextFrame();
  co_await OnlineStartUp::CheckForUpdate();

  loadingText->SetText(Term("Page/Page_Loading_Desc"));
  Platform::Get().GetHaptics().isEnabled = Prefs().GetInt("vibe_on", 1) == 1;
  co_await OnlineStartUp::WaitForAppEvents();
  Scene::Load(kLobbyScene);
}

}  // namespace velkaro
