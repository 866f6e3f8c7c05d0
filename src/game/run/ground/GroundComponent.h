#pragma once

#include "base/BigNumber.h"
#include "engine/scene/Node.h"
#include "game/run/ground/Ground.h"

namespace velkaro {

/// Keeps the column of rows under the board: a tougher one joins at the bottom for each that goes, down to the goal.
class GroundComponent final : public Component {
 public:
  /// What `GetNearstGroundY` answers when no row is left.
  static constexpr float kNoGroundY = -2147483648.0f;

  void Init();
  void GenerateGround(bool addHp);
  /// After a row has broken: recycles the rows left behind, refills the column and releases what is due.
  void CheckGroundRespawn();

  /// The highest active row, or null.
  Ground* GetNearstGround() const;
  /// Its upper face.
  float GetNearstGroundY() const;
  bool IsActiveGroundAvailable() const { return GetNearstGround() != nullptr; }
  /// Every row handed out so far, active or not. A copy, safe to walk while dealing damage.
  std::vector<Ref<Ground>> GetGroundList() const { return groundList; }
  /// Of the lowest row.
  float GetCurrentY() const { return currentY; }
  /// The rows made so far.
  int GetGroundCount() const { return groundCount; }

 private:
  E_GroundType DrawGroundType() const;
  void LoadWeb();
  void MoveWeb();

  std::vector<Ref<Ground>> groundList;
  BigNumber addedGroundHp;
  float currentY = -9;
  int groundCount = 0;
  Ref<Node> web;
};

}  // namespace velkaro
