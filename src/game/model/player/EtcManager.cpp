/*
 * Drives saving, reminders, notices and the back key from the application's own events. The frame
 * update starts a background save once the interval has passed and shows a waiting notice in the
 * lobby. A pause counts the heartbeat, schedules the reminders and saves at once; a resume cancels
 * the reminders and restarts the play time. The back key goes to an open popup first and to the
 * scene only when there is none.
 */
#include "game/model/player/EtcManager.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Action.h"
#include "engine/scene/Scene.h"
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr float kBackKeySeconds = 0.75f;
constexpr float kHeartBeatMinimumSeconds = 10;
/// Lets the exit alert close before the application leaves the screen.
constexpr int kQuitFrames = 8;
constexpr std::string_view kUpdateFailed = "[EtcManager] Update 중 오류 발생";

struct PushMessage {
  const char* title;
  const char* text;
  const char* picture;
};

/// Counted from the next daily reset. The messages take turns.
constexpr std::array kPushDays{0, 2, 4, 7, 10, 14};
constexpr std::array kPushMessages{
    PushMessage{"Common/Local_Push_Reset_Title", "Common/Local_Push_Reset_Content", "push_1.jpg"},
    PushMessage{"Common/Local_Push_6H_Title", "Common/Local_Push_6H_Content", "push_2.jpg"}};

void RequestPush() {
  Attempt("[EtcManager] 푸시 알림 요청 중 오류 발생", [] {
    Platform& platform = Platform::Get();
    const DateTime now = TimeSystem::GetCurTime();
    for (std::size_t i = 0; i < kPushDays.size(); ++i) {
      // The remainder makes the two messages alternate over the six days: days 0, 4 and 10 use the
      // first, days 2, 7 and 14 the second.
      const PushMessage& message = kPushMessages[i % kPushMessages.size()];
      // The delay is counted from now. If the next reset is 4 hours away, the first reminder comes
      // in 4 hours and the second, two days later, in 52.
      platform.GetNotifications().Schedule({.delay = Const::GetNextResetTime(now).AddDays(kPushDays[i]) - now,
                                            .title = Term(message.title),
                                            .text = Term(message.text),
                                            .summary = Term(message.text),
                                            .picture = platform.DataFolder() / message.picture,
                                            .smallIcon = "icon_0"});
    }
  });
}

void ClearPush() {
  Attempt("[EtcManager] 푸시 알림 초기화 중 오류 발생", [] { Platform::Get().GetNotifications().CancelAll(); });
}

void NotifyAttributionAppState(bool paused) {
  Attempt("[EtcManager] Failed to report the app state", [&] { GameRoot::Attribution().SetInBackground(paused); });
}

bool IsInLobby() { return Scene::Name() == "LobbyScene"; }

/// Waits for a quiet lobby, since a change of scene would take the alert away.
void ShowLoadNotice() {
  if (!IsInLobby() || !GameRoot::Screens().IsEmpty()) return;
  if (const auto text = GameRoot::UDS().TakeNoticeText()) GameRoot::Screens().ShowNotice(*text);
}

}  // namespace

void EtcManager::Awake() {
  Input::Get().onBack.Add(*this, [this] { Attempt(kUpdateFailed, [&] { OnBackKey(); }); });
}

// Starts the interval now, so the first automatic save comes a full interval after this call.
void EtcManager::Init() { lastSaveTime = Time::RealNow(); }

void EtcManager::Update() {
  Attempt(kUpdateFailed, [&] {
    logStageTime += Time::Delta();
    if (Time::RealNow() - lastSaveTime > AUTO_SAVE_INTERVAL) SaveGameDataAsync();
    ShowLoadNotice();
  });
}

void EtcManager::OnApplicationPause(bool paused) {
  if (onPause) onPause(paused);
  if (paused) {
    // Comes before the save, so the raised heartbeat counter is part of what is written.
    Attempt("[EtcManager] 앱 일시정지 중 저장 오류 발생", [&] { CheckHeartBeatLog(); });
    RequestPush();
    // No frame may follow a pause, so nothing could finish or retry a save in the background.
    SaveGameDataSync();
  } else {
    // Play time restarts on resume, so a heartbeat covers one stretch between a resume and the
    // next pause.
    logStageTime = 0;
    // The player is back, so the reminders set by the last pause are withdrawn, and those of
    // several pauses do not pile up.
    ClearPush();
  }
  NotifyAttributionAppState(paused);
}

Task<> EtcManager::SaveGameDataAsync() {
  // Update calls this on every frame until lastSaveTime moves on, so the guard keeps a slow write
  // from being started again. Before the game is initialised nothing is saved.
  if (isSaving || !GameRoot::Instance().isInit) co_return;
  if (GameRoot::UDS().SaveToCache()) {
    isSaving = true;
    Completion<std::optional<std::string>> written;
    Platform::Get().GetSaveStore().WriteFileAsync([written](const auto& failure) { written.Set(failure); });
    // A value here is the error text of a failed write. The fallback takes the record afresh and
    // writes it before the next save may start.
    if (const auto failure = co_await written.Result()) {
      Log::Error("[EtcManager] 게임 데이터 비동기 저장 중 오류 발생: {}", *failure);
      SaveGameDataSync();
    }
    isSaving = false;
  }
  // Reached even when SaveToCache returned false, so the next attempt waits a full interval
  // instead of one frame.
  lastSaveTime = Time::RealNow();
}

void EtcManager::SaveGameDataSync() {
  Attempt("[EtcManager] 게임 데이터 동기 저장 중 오류 발생", [] {
    if (GameRoot::UDS().SaveToCache()) Platform::Get().GetSaveStore().WriteFile();
  });
}

void EtcManager::OnBackKey() {
  // A press dropped here does not restart the delay: after a press at 0 seconds, one at 0.5 is
  // ignored and one at 0.8 counts.
  if (isWaitBackKeyDelay) return;
  WaitBackKey();

  ScreensPort& screens = GameRoot::Screens();
  // Popups go first, so a press never leaves the scene beneath an open one. The splash scene
  // matches no branch, and the press does nothing there.
  if (!screens.IsEmpty()) {
    screens.CloseCurrentPopup();
  } else if (IsInLobby()) {
    screens.ShowQuestion(ScriptLocalization::AlertMsg::Msg_Exit_Game(), QuitGame);
  } else if (Scene::Name() == "AdventureScene") {
    GameRoot::Adventure().OnClickExit();
  } else if (Const::IsInGameScene()) {
    GameRoot::Run().OnClickExit();
  } else if (Scene::Name() != "SplashScene") {
    screens.PopScene();
  }
}

Task<> EtcManager::WaitBackKey() {
  isWaitBackKeyDelay = true;
  co_await RealDelay(kBackKeySeconds);
  isWaitBackKeyDelay = false;
}

Task<> EtcManager::QuitGame() {
  co_await Frames(kQuitFrames);
  Attempt("[EtcManager] 안드로이드 종료 중 오류 발생", [] {
    const Device& device = Platform::Get().GetDevice();
    // Without a quit function the application is only moved to the background.
    if (device.quit) return device.quit();
    device.moveToBackground();
  });
}

void EtcManager::CheckHeartBeatLog() const {
  // Stretches of play under 10 seconds send nothing and leave the counter as it is.
  if (logStageTime < kHeartBeatMinimumSeconds || !GameRoot::Instance().isInit) return;
  UserDataSystem& player = GameRoot::UDS();
  // Read before the increase, so the event carries the number of earlier heartbeats, 0 for the
  // first.
  const int count = player.GetRecordCount(E_RecordCountKeys::HeartBeartCount);
  player.AddRecordCount(E_RecordCountKeys::HeartBeartCount, 1);
  Const::SendLog("heart_beat",
                 {{"time", static_cast<int>(logStageTime)},
                  {"count", std::to_string(count)},
                  {"no_ads", player.IsSkipAds() ? 1 : 0}},
                 true, true);
}

}  // namespace velkaro
