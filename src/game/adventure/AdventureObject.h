#pragma once

#include <optional>
#include <vector>

#include "engine/render/Label.h"
#include "engine/scene/Node.h"
#include "game/model/enums/Enums.h"
#include "game/model/player/AdventureRecord.h"

namespace velkaro {

struct AdventueObjectData;

/// On planets and bosses: the run that the object starts.
class AdventureModeInfo final : public Component {
 public:
  AdventureModeInfo(E_GameMode gameMode, int gameLevel) : gameMode(gameMode), gameLevel(gameLevel) {}

  E_GameMode GetGameMode() const { return gameMode; }
  int GetGameLevel() const { return gameLevel; }

 private:
  E_GameMode gameMode;
  int gameLevel;
};

/// The time left of an exploration, or the mark that it is done, kept upright beside its object.
class AdventureObjectLeftTime final : public Component {
 public:
  Ref<Node> leftTimeContainer;
  Ref<Node> completeContainer;
  Ref<Label> leftTimeText;

  /// A negative time shows the mark.
  void SetLeftTime(double leftTime);
  /// Back beside the object, however it has turned or flipped.
  void CheckTransform();

 private:
  void Awake() override;

  Vec2 offset;
};

/// The worker who explores the object. Its clips are the kinds of work and "Dance".
class AdventureObjectDigger final : public Component {
 public:
  /// Keeps the worker the right way round when its object flips.
  void CheckTransform();
};

/// A thing on the adventure map: explored by a digger, or fought in a run.
class AdventureObject : public Component {
 public:
  int objIdx = 0;
  E_AdventureObjectType type = E_AdventureObjectType::None;
  Ref<AdventureObjectDigger> digger;
  Ref<AdventureObjectLeftTime> leftTime;
  /// Whether it may wander, for those that do.
  bool moveEnabled = false;

  int GetObjectIdx() const { return objIdx; }
  void SetObjectIdx(int idx) { objIdx = idx; }
  E_AdventureObjectType GetObjectType() const { return type; }
  void SetMoveEnabled(bool enable) { moveEnabled = enable; }
  /// What the save record needs of it.
  AdventureObjectInfo Info() const;
  /// Null on a planet or boss run's object of no run, and on plain objects.
  const AdventureModeInfo* GetModeInfo() const { return node.TryGet<AdventureModeInfo>(); }

  /// The first row of its kind, or null.
  const AdventueObjectData* GetObjectData() const;
  int GetNeedSkipTicketCount() const;
  bool IsRandomReward() const;
  /// What a claim pays, as rows of the reward table.
  std::vector<int> GetRewards() const;
  void CheckLeftTime();

 protected:
  void Start() override;
};

/// An alien or a boss, which wanders between safe points, away from the middle of the map.
class AdventureMoveObject final : public AdventureObject {
 public:
  float minSpeed = 1;
  float maxSpeed = 2;
  float moveRangeX = 60;
  float moveRangeY = 60;
  int safePositionCount = 20;

  void Initialize();
  void GenerateSafePositions();
  void SetNextTarget();
  static bool IsInCenterArea(Vec2 position);
  static bool IsPathSafe(Vec2 startPos, Vec2 endPos);
  void UpdateScaleByDirection();
  const std::vector<Vec2>& SafePositions() const { return safePositions; }
  Vec2 TargetPosition() const { return targetPosition; }
  bool IsInitialized() const { return isInitialized; }

 private:
  void Start() override;
  void LateUpdate() override;
  float DrawSpeed() const;

  float currentSpeed = 0;
  bool isInitialized = false;
  Vec2 targetPosition;
  Vec2 currentDirection;
  std::vector<Vec2> safePositions;
  int currentTargetIndex = 0;
  Vec2 originalScale{1, 1};
};

}  // namespace velkaro
