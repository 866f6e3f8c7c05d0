#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/run/weapons/GearRoot.h"

namespace velkaro {

class SoundManager;

/// The dragon that answers the `IronDragon` gear: it holds a laser on the run's target for four seconds, which burns
/// every unit at that height. Whoever summons it moves it in and out.
class IronDragon_Summoned final : public Component {
 public:
  static constexpr std::string_view kKey = "06_Main_Boss_PlanetWeapon";

  struct Parts {
    /// All of its body.
    Ref<Node> figure;
    Ref<SpriteRenderer> laserSpr;
    Ref<Node> laserEff;
  };
  explicit IronDragon_Summoned(Parts parts) : parts(std::move(parts)) {}

  /// The gear whose damage it deals.
  void SetParent(GearRoot& gear) { parent = gear; }
  void SetOnAttackComplete(Action action) { onAttackComplete = std::move(action); }
  void AttackStart();

  /// Events of its clips.
  void LaserStart();
  void OnAttackComplete();

 private:
  void OnEnable() override;
  void OnDisable() override { StopLaserSound(); }
  void FinalUpdate() override;

  Task<> LaserIdle();
  void Burn(float targetY) const;
  void LaserEnd();
  void StopLaserSound();
  void CheckLaser() const;

  Parts parts;
  Ref<GearRoot> parent;
  Action onAttackComplete;
  /// Set while its laser sounds.
  Ref<SoundManager> sound;
  float boardYAtSummons = 0;
};

}  // namespace velkaro
