#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "game/model/enums/RunEnums.h"
#include "game/run/UnitRoot.h"

namespace velkaro {

class Collider;
class EnemyOnGround;
class SpriteRenderer;
class Label;
struct EnemyData;
struct GroundData;

/// One screen-wide row of ground, which pays out when it breaks. A Polluted row produces its rider when first struck,
/// and passes all damage on to it while it lives.
class Ground final : public UnitRoot {
 public:
  static constexpr float kHeight = 1.5f;

  struct Parts {
    /// Everything that shakes under a hit.
    Ref<Node> look;
    Ref<SpriteRenderer> spr;
    Ref<SpriteRenderer> pattern;
    Ref<SpriteRenderer> cracks;
    Ref<Label> leftHpText;
  };
  explicit Ground(Parts parts);

  void Init(E_GroundType groundType);
  void Init(const GroundData& groundData);
  E_GroundType GetGroundType() const { return currentGroundType; }
  /// The world y of its upper face.
  float GetTop() const { return node.Y() + kHeight / 2; }

  void SetEnemyOnGroundData(const EnemyData& enemyData) { enemyOnGroundData = &enemyData; }
  /// Asks for the rider of a Polluted row that has become the run's target.
  void CheckEnemyOnGround();

  void ApplyDmg(BigNumber dmg) override;
  void Die() override;
  void UpdateHpText();

  /// The effect that a row breaking now would play.
  static std::string_view SmokeKey();

 private:
  void OnDisable() override;
  void Hit() override;

  void SetGroundType(E_GroundType type);
  void SetPattern();
  void UpdateCracks();
  void ShowSmoke() const;
  void PayOut();
  void DropCoin() const;

  Task<> GenerateEnemyOnGround();
  void SetEnemyOnGround(EnemyOnGround& enemy);
  bool HasLiveRider() const;

  Parts parts;
  E_GroundType currentGroundType = E_GroundType::None;
  Tween shake;
  Tween pollutedGlow;

  const EnemyData* enemyOnGroundData = nullptr;
  bool isEnemyOnGroundGenerated = false;
  Task<> riderArrival;
  Ref<EnemyOnGround> enemyOnGround;
  /// The hit points that its text reads.
  std::optional<BigNumber> shownHp;
};

}  // namespace velkaro
