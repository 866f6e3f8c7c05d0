#pragma once

#include "game/run/bosses/BossAttackRange.h"
#include "game/run/enemies/Enemy.h"

namespace velkaro {

class Board;
class BossLook;

/// Base of every boss. The run makes it, calls `Init`, awaits `EntryBoss` and then calls `BossReady`; until then it
/// does not attack, follow the board or touch anything. Its template is built with a `BossRig`.
///
/// The attack timer does not wait for an attack to end, and death stops neither an attack's steps nor the entrance. It
/// does take away the range bar, and a dead boss cannot fade, roar, hold its clip or become a target.
class Boss : public Enemy {
 public:
  /// Plays the entrance.
  virtual Task<> EntryBoss() { co_return; }
  /// Starts the fight.
  void BossReady();
  bool IsBossReady() const { return isReady; }

  /// The warning step of an attack.
  virtual void ShowAttackRange() {}
  /// Null when it has none.
  const BossAttackRange* GetAttackRange() const { return attackRange.Get(); }
  void Die() override;

  void SetOnBossDieCallback(Action callback) { bossDieCallback = std::move(callback); }
  void SetMoveWithPlayer(bool isMove) { isMoveWithPlayer = isMove; }
  void SetKillGroundWhenCollide(bool isKill) { isKillGroundWhenCollide = isKill; }

 protected:
  void Awake() override;
  void AfterInit() override;
  void CheckUpdate() override;
  void Hit() override;
  /// Every fixed step, once it is ready and `SetMoveWithPlayer` is on.
  virtual void MoveWithPlayer() {}

  static Board& GetBoard();
  static float GetBoardY();
  /// Whether it is idle and the board is sinking.
  bool CanFollow() const;
  /// Sinks with the board while between `near` and `far` below it: hurries when nearer, and waits when further.
  void KeepBelowBoard(float near, float far);

  /// An entrance, in real time: it falls past as a shadow behind the scene, rises to `depth` below the board, and
  /// follows the board from then on.
  Task<> EnterAsSilhouette(float depth);

  void LoadAttackRange();
  /// See `BossAttackRange::Grow`. Without a bar these do nothing.
  Tween GrowAttackRange(Vec2 position, float width, float length, float seconds);
  void HideAttackRange();

  /// Lands a blow that needs no contact, on a board that is less than `reach` above it, and hides the bar.
  void StrikeWithin(float reach);
  /// Stops the board, and covers the jump button with ice or arms until it has been tapped `taps` times.
  /// A board that has not got going again by the boss's death is let go then.
  void SeizeBoard(int taps, bool ice);
  /// Whether a seized board has broken away. A gear's kick does not free it of what still covers the button.
  static bool IsBoardLoose();

  /// Fades all of its pictures, apart from the hit flash.
  void FadeOut(float seconds);
  void FadeIn(float seconds);
  /// Keeps the current clip where it is, or lets it run on.
  void HoldClip(bool hold);
  /// A dead boss's bar stays hidden.
  void ShowHpBar(bool show) const;

  Ref<BossAttackRange> attackRange;
  Ref<BossLook> look;

 private:
  void OnTriggerEnter(Collider& other) override;
  void BecomeTarget();
  /// Moves a boss that is out of sight, or nearly, to within the edges of the display.
  void ComeIntoSight();
  /// Thrown out of its body, to land about where it comes into sight.
  void ReleaseBubbles(int count) override;
  void FadeTo(Color tint, float seconds);

  bool isReady = false;
  bool holdsBoard = false;
  /// How far its death moves it, to bring it into sight.
  Vec2 sightShift;
  bool isMoveWithPlayer = false;
  bool isKillGroundWhenCollide = true;
  Action bossDieCallback;
  Tween fade;
};

}  // namespace velkaro
