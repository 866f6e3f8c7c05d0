/*
 * Builds a cloud whose attacks hang icicles under the board, one at a time, and whose icicles drop
 * when the board jumps. The list of icicles is what attack and drop share: an attack first clears
 * out those no longer hanging, then looks for a free spot and adds a new one.
 */
#include "base/Random.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/run/weapons/planet/Icicle.h"
#include "game/run/weapons/planet/PlanetWeaponRoot.h"

namespace velkaro {
namespace {

// Two more than there are spots, so the ninth and tenth both hang in the middle.
constexpr size_t kMaxIcicles = 10;
/// From the maker, in the order in which they are filled.
constexpr std::array kSpots{-2.0f, 2.25f, -2.5f, 2.75f, -3.0f, 3.25f, -3.5f, 3.75f};

/// A snow cloud that grows icicles under the board, for a jump to shake loose.
class IcicleMaker final : public PlanetWeaponRoot {
 public:
  IcicleMaker() { maxRange = 36; }

  void OnBoardJumped() override { DropIcicle(); }

 private:
  void Attack() override {
    // Has to run before the count and FindSpot, or broken and fallen icicles would still hold
    // their places. Growing ones stay in the list.
    std::erase_if(icicles, [](const Ref<Icicle>& icicle) { return !icicle->IsHanging(); });
    if (icicles.size() >= kMaxIcicles) return;
    PlayAnim("Attack");
    const float spot = FindSpot();
    auto& icicle = Launch<Icicle>(Random::Value() < 0.3f ? "P_Icicle_2" : "P_Icicle", E_ProjectileIndex::Icicle, *this);
    icicle.Hang(spot);
    icicles.emplace_back(icicle);
  }

  /// The middle of the board, when all are taken.
  float FindSpot() const {
    for (const float offset : kSpots) {
      const float x = node.X() + offset;
      // Exact comparison of floats works because Hang stores the very sum made here, as long as
      // the maker's x stays the same.
      if (std::ranges::find(icicles, x, &Icicle::GetSpot) == icicles.end()) return x;
    }
    return 0;
  }

  Task<> DropIcicle() {
    // Walks a copy, because an attack during one of the pauses may change the list. For the same
    // reason each icicle's state is tested again at its turn.
    for (const Ref<Icicle>& icicle : std::vector(icicles)) {
      if (!icicle->IsHanging() || icicle->IsGrowing()) continue;
      icicle->Drop();
      // About half of the drops are followed by a pause of up to 50 milliseconds, so the icicles
      // come down raggedly.
      if (Random::Value() < 0.5f) co_await Delay(Random::Range(0, 50) / 1000.0f);
    }
  }

  /// Those that were hanging at the last attack.
  std::vector<Ref<Icicle>> icicles;
};

void BuildMaker(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::IcicleMaker);
  Node& cloud = root.AddChild("Cloud", Px(0, -26));
  AddLoop(cloud, 2.6f).MoveY(cloud, {{0, -0.06f}, {1.3f, 0.06f}, {2.6f, -0.06f}});
  auto& snow = cloud.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Spark"), Art("Fx/Dot")},
                                                      .rate = 5,
                                                      .life = {0.7f, 1.1f},
                                                      .area = {90, 10},
                                                      .speed = {70, 130},
                                                      .direction = -90,
                                                      .spread = 130,
                                                      .spin = {-90, 90},
                                                      .size = {0.2f, 0.35f},
                                                      .local = true},
                                          order::kProjectile - 1);
  look.On(Upgrade::A, [&snow] { snow.def.rate = 16; });
  Node& body = cloud.AddChild("Body");
  look.AddPart(body, "Weapons/IcicleMaker_Fringe", order::kModule, Px(0, -16));
  look.AddPart(body, "Weapons/IcicleMaker_Cloud", order::kModule);
  // The flakes burst at 0.15 seconds, when the cloud is at its flattest.
  root.Add<Animator>()
      .AddClip("Attack", 0.5f)
      .Squash(body, {{0, {1, 1}}, {0.15f, {1.18f, 0.88f}}, {0.5f, {1, 1}, Ease::OutBack}})
      .Event(0.15f, [&snow] { snow.Emit(6); });
  root.Add<IcicleMaker>();
}

const Template kMaker{"IcicleMaker", BuildMaker};

}  // namespace
}  // namespace velkaro
