/*
 * Builds the weapon that calls in a dragon and times its visits. Attack stops the clock and plays
 * the head's clip, and an event in that clip runs SummonBoss. That takes a dragon from the pool,
 * lowers it over two seconds, restarts the wait and the clock, and starts its laser. When the
 * laser is done, the dragon's callback runs Depart, which lifts it away and switches it off.
 */
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/run/weapons/planet/IronDragon_Summoned.h"
#include "game/run/weapons/planet/PlanetWeaponRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

/// Heights above the board.
constexpr float kEntryHeight = 18;
constexpr float kFiringHeight = 8.5f;

void Depart(Node& dragon) {
  SoundManager::Instance().PlaySfx("sfx_boss_irondragon_gear_2", 0.5f);
  // Relative to where it hovers: from 8.5 above the board's height at the call, it ends 28.5 above
  // it.
  tween::MoveY(dragon, 20, 3).Relative().Eased(Ease::InBack).OnComplete([&dragon] { dragon.SetActive(false); });
}

/// A dragon's head that roars for its big cousin. Its clock counts from one arrival to the next call.
class IronDragon final : public PlanetWeaponRoot {
 public:
  explicit IronDragon(Node& clockObj) : clockObj(clockObj) {}

  Task<> SummonBoss() {
    const float boardY = GameManager::Instance().GetBoardY();
    const Ref<IronDragon_Summoned> dragon =
        PoolManager::Instance().Spawn<IronDragon_Summoned>(IronDragon_Summoned::kKey, {0, boardY + kEntryHeight});
    SoundManager::Instance().PlaySfx("sfx_boss_irondragon_gear_1", 0.5f);
    co_await tween::MoveY(dragon->node, boardY + kFiringHeight, 2).Eased(Ease::OutBack);

    elapsedAttackDelayTime = 0;
    isClockActive = true;
    // Parent and callback go in before AttackStart, since the burns read the one and the end of
    // the attack calls the other.
    dragon->SetParent(*this);
    dragon->SetOnAttackComplete([dragon] { Depart(dragon->node); });
    dragon->AttackStart();
  }

 private:
  static constexpr float kClockTickSeconds = 0.25f;

  void Attack() override {
    isClockActive = false;
    clockObj->SetLocalRotation(0);
    SoundManager::Instance().PlaySfx("sfx_boss_irondragon_danger", 0.35f);
    PlayAnim("Attack");
  }

  void CheckUpdate() override {
    elapsedTime += Time::Delta();
    if (elapsedTime < kClockTickSeconds) return;
    elapsedTime = 0;
    // A full turn spans one delay: 5 s into a delay of 20 s gives -90 degrees.
    if (isClockActive) clockObj->SetLocalRotation(-360 * Clamp01(elapsedAttackDelayTime / attackDelay));
  }

  Ref<Node> clockObj;
  bool isClockActive = false;
  float elapsedTime = 0;
};

void BuildIronDragon(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::IronDragon);
  Node& head = root.AddChild("Head", Px(18, -30));
  head.SetScale(1.15f);
  Node& jaw = look.AddPart(head, "Weapons/IronDragon_Jaw", order::kModule);
  look.AddPart(head, "Weapons/IronDragon_Head", order::kModule);
  Node& clock = AddPart(head, "Weapons/IronDragon_Clock", order::kModule);
  auto& gear = root.Add<IronDragon>(AddPart(clock, "Weapons/IronDragon_Hand", order::kModule));

  // The call goes out at 0.3 s, just after the jaw is fully open at 0.25 s.
  root.Add<Animator>()
      .AddClip("Attack", 1)
      .Rotate(head, {{0, 0}, {0.25f, -24, Ease::OutBack}, {0.75f, -20}, {1, 0}})
      .Rotate(jaw, {{0, 0}, {0.25f, 28, Ease::OutBack}, {0.75f, 24}, {1, 0, Ease::OutBounce}})
      .Scale(clock, {{0, 1}, {0.1f, 1.3f}, {0.2f, 1}, {0.3f, 1.3f}, {0.4f, 1}, {0.5f, 1.3f}, {0.6f, 1}})
      .Event(0.3f, gear, &IronDragon::SummonBoss);
}

const Template kIronDragon{"IronDragon", BuildIronDragon};

}  // namespace
}  // namespace velkaro
