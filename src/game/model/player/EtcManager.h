#pragma once

#include <functional>

#include "engine/scene/Singleton.h"
#include "engine/task/Task.h"

namespace velkaro {

/// Looks after the application's life cycle: saves every minute, on pause and on quit, schedules the reminders that
/// call a player back, tells the player of a damaged save, and gives the back key to whatever is on screen.
class EtcManager : public Singleton<EtcManager> {
 public:
  static constexpr float AUTO_SAVE_INTERVAL = 60;

  void Init();
  /// There is one listener, told first of every pause and resume.
  void SetOnPause(std::function<void(bool paused)> listener) { onPause = std::move(listener); }
  /// Takes the record as it is now and writes it on a worker thread.
  Task<> SaveGameDataAsync();
  void SaveGameDataSync();
  /// Ends the application where the platform lets a player end it, and otherwise takes it off the screen.
  static Task<> QuitGame();

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveGameDataSync(); }

  /// Closes the newest popup, or else leaves the scene in that scene's way. Presses in quick succession count once.
  void OnBackKey();
  Task<> WaitBackKey();
  void CheckHeartBeatLog() const;

  std::function<void(bool)> onPause;
  bool isWaitBackKeyDelay = false;
  bool isSaving = false;
  double lastSaveTime = 0;
  /// Game time played since the start or the last resume.
  float logStageTime = 0;
};

}  // namespace velkaro
