/*
 * Builds a hive that hums while it is enabled and, when an enemy is there, launches bees one by
 * one from a coroutine. The bees are launched by the name "P_Bee" and share art with the guards
 * that circle the upgraded hive as mere decoration.
 */
#include "game/run/GameManager.h"
#include "game/run/weapons/ProjectileRoot.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/run/weapons/planet/PlanetWeaponRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

constexpr std::string_view kHum = "sfx_hive_buzz";

/// Lets out a swarm of bees, one after another. It hums for as long as it is there.
class Hive final : public PlanetWeaponRoot {
  void Start() override { SoundManager::Instance().PlaySfx(kHum, 0.2f, 0, true); }

  void OnDisable() override {
    // The sound manager may already be gone when the hive is disabled, hence the pointer and its
    // test.
    if (auto* sound = SoundManager::GetInstance()) sound->StopSfx(kHum);
  }

  void Attack() override {
    if (GameManager::Instance().GetNearstEnemy()) Swarm(HasSkill(Hive_Upgrade_B) ? 8 : 4);
  }

  Task<> Swarm(int bees) {
    for (int i = 0; i < bees; ++i) {
      PlayAnim("Attack");
      Launch("P_Bee", E_ProjectileIndex::Bee, *this);
      // Four bees leave within 0.45 seconds, eight within 1.05.
      co_await Delay(0.15f);
    }
  }
};

void AddGuards(Node& swarm) {
  for (const Vec2 post : {Px(-58, -34), Px(60, -52), Px(-44, -82)}) {
    Node& guard = AddPart(swarm, "Weapons/Hive_Bee", order::kModule, post);
    AddPart(guard, "Weapons/Hive_Wings", order::kModule, Px(2, 10));
    // Guards left of the hive are mirrored.
    guard.SetScale({std::copysign(0.7f, post.x), 0.7f});
    // Posts at different heights get loops of different length, so the guards drift out of step. A
    // post must lie below the hook: a y of zero or more would give no positive length.
    const float seconds = -post.y / 2;
    AddLoop(guard, seconds)
        .Move(guard, {{0, {}}, {seconds / 3, Px(7, 9)}, {seconds * 2 / 3, Px(-6, 6)}, {seconds, {}}});
  }
}

void BuildHive(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::Hive);
  Node& hook = root.AddChild("Hook", Px(0, 30));
  AddLoop(hook, 2.4f).Rotate(hook, {{0, -4}, {1.2f, 4}, {2.4f, -4}});
  Node& skep = look.AddPart(hook, "Weapons/Hive", order::kModule, Px(0, -56));
  look.Reveal(Upgrade::A, AddPart(skep, "Weapons/Hive_Crown", order::kModule, Px(0, 34)));
  AddGuards(look.Reveal(Upgrade::B, hook.AddChild("Guards")));
  root.Add<Animator>().AddClip("Attack", 0.3f).Squash(skep, {{0, {1.14f, 0.88f}}, {0.3f, {1, 1}, Ease::OutBack}});
  root.Add<Hive>();
}

const Template kHive{"Hive", BuildHive};

}  // namespace
}  // namespace velkaro
