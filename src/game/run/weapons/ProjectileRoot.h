#pragma once

#include "game/run/PoolManager.h"
#include "game/run/weapons/GearRoot.h"

namespace velkaro {

struct ProjectileData;

/// The keys of the projectile table.
VELKARO_ENUM(E_ProjectileIndex, None = 0, MachineGunBullet, BounceBall, Missile, Bee, ShellPulseBeam, Icicle, MagmaBall,
             MagmaFragment, Robot, DiceBusterMissile, Dynamite, Plasma, PoisonGas, BM_MachineGunBullet = 1001,
             BM_SpeakerMusic, BM_WitchPotion, BM_Seed, BM_AngelStar);

/// Base of everything that a gear fires: a pooled object that flies within its range and deals its launcher's damage to
/// the units it touches. Its collider listens to `layer::kTargets`.
class ProjectileRoot : public Component {
 public:
  /// Begins a flight at the launcher's position. The rotation and `isPiercing` stay as they were.
  void Init(E_ProjectileIndex index, GearRoot& from);
  void Init(const ProjectileData& projectileData, GearRoot& from);

  /// A piercing projectile with an allowance of n ends on hit n + 1. `Init` sets the allowance to 1.
  void SetPiercing(bool piercing) { isPiercing = piercing; }
  void SetMaxAttackCount(int count) { maxPierceCount = count; }
  void SetCollided(bool collided) { isCollided = collided; }

  GearRoot& GetLauncher() const { return *launcher; }
  const ProjectileData& GetData() const;
  float GetSpeed() const;
  bool IsCollided() const { return isCollided; }
  bool IsPiercing() const { return isPiercing; }
  int GetAttackCount() const { return pierceCount; }

 protected:
  /// Joins the projectiles that the run clears away for fever and bosses.
  void Awake() override;
  void OnTriggerEnter(Collider& other) override { CheckEnemyHit(other); }

  virtual void AfterInit() {}
  /// Whether the flight can reach nothing more, short of its range. Asked once each fixed step; such a flight ends as
  /// one at the end of its range does.
  virtual bool IsAdrift() { return false; }
  /// One fixed step of flight.
  virtual void Move() = 0;
  /// Ends the flight by deactivating the node: `withEffect` after a hit, without at the end of the range.
  virtual void Colided(bool withEffect) = 0;

  /// One step at its speed, along its own axes.
  void Advance(Vec2 direction = kDown);
  /// For a picture that faces left.
  void UpdateSpriteDirection(Vec2 direction);

  void CheckEnemyHit(Collider& other);
  /// Counts a hit, and ends the flight unless it pierces on.
  void CheckCollided();
  /// The unit that a contact may hurt, or null.
  static UnitRoot* FindVictim(Collider& other);
  /// Deals `damage`, and shows its number here unless the unit reflects it.
  void Strike(UnitRoot& unit, BigNumber damage);

  const ProjectileData* data = nullptr;
  Ref<GearRoot> launcher;
  Vec2 startPos;
  float range = 0;
  int maxPierceCount = 1;
  int pierceCount = 0;
  bool isInit = false;
  bool isPiercing = false;
  bool isCollided = false;

 private:
  void FixedUpdate() final;
};

/// Takes a projectile from the pool and sets it off from `from`.
template <std::derived_from<ProjectileRoot> T = ProjectileRoot>
T& Launch(std::string_view key, E_ProjectileIndex index, GearRoot& from) {
  T& projectile = PoolManager::Instance().Get<T>(key);
  projectile.Init(index, from);
  projectile.node.SetActive(true);
  return projectile;
}

}  // namespace velkaro
