/*
 * Builds and runs a breakable row of ground. `Init` sets its type, hit points and looks,
 * `ApplyDmg` sends damage to the row or its rider, and `Hit` shows the result. `Die` hides the
 * row, plays the smoke, pays out and has the ground component refill the column. Rows come from a
 * pool and are used again, so `OnDisable` must clear the tweens, the pending arrival and the rider
 * that one use leaves behind.
 */
#include "game/run/ground/Ground.h"

#include "base/Random.h"
#include "engine/render/Label.h"
#include "engine/render/SortingGroup.h"
#include "engine/task/Wait.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/RunParts.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/Boss.h"
#include "game/run/enemies/EnemyOnGround.h"
#include "game/run/ground/GroundComponent.h"
#include "game/run/ground/InGameCoinA.h"
#include "game/run/ground/Walls.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/sound/SoundManager.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr int kJumpGaugePerHit = 250;
constexpr int kCoinsThrown = 4;
constexpr int kCrackStages = 3;

/// Rows alternate between two patterns.
int GetPatternIndex() { return GameManager::Instance().GetGc().GetGroundCount() % 2 + 1; }

std::string SpriteNameOf(E_GroundType type) {
  if (type == E_GroundType::Star) return "Ground_Star";
  if (type == E_GroundType::Polluted) return StageSpriteName("Ground_Polluted");
  return StageSpriteName(fmt::format("Ground_{}", GetPatternIndex()));
}

/// Keeps a row's hit points over the blasts and numbers, except while they could end up on a boss's face.
class HpPlate final : public Component {
  void LateUpdate() override {
    // Asked anew each frame, because a boss can come or go while the row stands.
    const Boss* boss = GameManager::Instance().GetBoss();
    node.Get<SortingGroup>().order = boss && boss->node.IsActive() ? order::kRubble : order::kGroundLabel;
  }
};

void BuildGround(Node& root) {
  const Vec2 size{kMaxViewWidth, Ground::kHeight};
  root.SetLayer(layer::kGround);
  root.Add<Collider>(ColliderDef{.size = size});

  // Every picture hangs from this node, so a hit can shake and flash them all while the root and
  // its collider stay still.
  Node& look = root.AddChild("Look");
  auto& spr = look.Add<SpriteRenderer>(Sprite{}, order::kGround);
  spr.style.mode = DrawMode::Tiled;
  spr.SetSize({size.x, Px(69)});
  auto& pattern = look.AddChild("Pattern").Add<SpriteRenderer>(Sprite{}, order::kGround);
  auto& cracks = look.AddChild("Cracks").Add<SpriteRenderer>(Sprite{}, order::kGroundDetail);
  pattern.color = kWhite.WithAlpha(0.7f);

  auto& label = look.AddChild("Hp", Px(0, -6)).Add<Label>("", TextStyle{.size = 34});
  label.node.Add<SortingGroup>(order::kGroundLabel);
  label.node.Add<HpPlate>();
  AddSprite(label.node, "Run/Row_Plate", -1).SetSize(Px(128, 44));
  // Hidden until `UpdateHpText` first runs, so untouched rows show no number; `OnDisable` hides it
  // again for the next use.
  label.node.SetActive(false);
  root.Add<Ground>(Ground::Parts{look, spr, pattern, cracks, label});
}

struct BreakDef {
  int puffs = 9;
  int rocks = 22;
  /// The colours of the stars that fly with the rubble, if any do.
  std::vector<Color> glitter;
};

/// The row comes apart along its whole length, behind whatever stands in front of it.
Template::Builder BreakTemplate(BreakDef def) {
  // `def` is captured by value, because the builder runs after this function has returned.
  return [def](Node& root) {
    root.Add<SortingGroup>(order::kRubble);
    const float width = Camera::ViewSize().x * kPixelsPerUnit;
    Effect effect(root, 0.75f);

    SpriteRenderer& afterimage = AddSprite(root, "Fx/Beam", order::kEffect);
    afterimage.SetSize({kMaxViewWidth, 2.4f});
    effect.clip.Fade(afterimage.node, {{0, 0.85f}, {0.16f, 0}})
        .Squash(afterimage.node, {{0, {1, 1}}, {0.16f, {1, 0.3f}}});

    effect
        .Particles({.sprites = {Art("Fx/Puff")},
                    .colors = {Lerp(GroundColors().front(), kWhite, 0.6f).WithAlpha(0.7f)},
                    .burst = def.puffs,
                    .life = {0.3f, 0.5f},
                    .area = {width, 30},
                    .speed = {30, 110},
                    .spread = 120,
                    .rotation = {0, 360},
                    .size = {0.6f, 1},
                    .endSize = 1.4f,
                    .fadeOut = 0.7f})
        .Particles({.sprites = {Art("Fx/Rock"), Art("Fx/Rock"), Art("Fx/Chip")},
                    .colors = GroundColors(),
                    .burst = def.rocks,
                    .life = {0.45f, 0.72f},
                    .area = {width, 40},
                    .speed = {200, 520},
                    .spread = 70,
                    .gravity = 1700,
                    .rotation = {0, 360},
                    .spin = {-360, 360},
                    .size = {0.55f, 1.05f},
                    .endSize = 0.5f,
                    .fadeOut = 0.2f});
    // The plain and fever smokes leave here, without the third emitter; the two event smokes go on
    // to add their stars.
    if (def.glitter.empty()) return;
    effect.Particles({.sprites = {Art("Fx/Star"), Art("Fx/Spark")},
                      .colors = def.glitter,
                      .burst = 12,
                      .life = {0.5f, 0.72f},
                      .area = {width, 40},
                      .speed = {150, 420},
                      .spread = 60,
                      .drag = 2,
                      .size = {0.4f, 0.8f}});
  };
}

const Template kGround{"Ground_1", BuildGround};
const Template kSmoke{"Fx_Ground_Smoke", BreakTemplate({})};
const Template kEventASmoke{"Fx_Event_01_Ground_Smoke",
                            BreakTemplate({.glitter = {Color::Hex(0xffd23f), Color::Hex(0xff7ad9)}})};
const Template kEventBSmoke{"Fx_Event_02_Ground_Smoke", BreakTemplate({.glitter = {Color::Hex(0x7df0ff), kWhite}})};
// Sixteen rows a second would bury the picture.
const Template kFeverSmoke{"Fx_Fever_Ground_Smoke", BreakTemplate({.puffs = 1, .rocks = 9})};

}  // namespace

Ground::Ground(Parts parts) : parts(std::move(parts)) {}

void Ground::Init(E_GroundType groundType) {
  Init(GroundData::GroundDataList.Get(&GroundData::ground_type, groundType));
}

void Ground::Init(const GroundData& groundData) {
  isEnemyOnGroundGenerated = false;
  SetGroundType(groundData.ground_type);
  // Set before the cracks, which are drawn from the ratio of hit points left.
  SetMaxHp(Balancing::GetGroundMaxHp(groundData));
  UpdateCracks();
}

void Ground::SetGroundType(E_GroundType type) {
  currentGroundType = type;
  parts.spr->sprite = AtlasManager::Instance().GetStageSprite(SpriteNameOf(type));

  // Shifted and mirrored, so that two patterns make a column that does not visibly repeat.
  const int count = GameManager::Instance().GetGc().GetGroundCount();
  // The scroll is the fraction of count × 0.382: counts 0 to 3 give 0, 0.382, 0.764 and 0.146.
  // `GenerateGround` raises the count only after `Init`, so the sprite, the scroll and the
  // mirroring all go by the same number.
  parts.spr->style.scroll.x = std::fmod(count * 0.382f, 1.0f);
  parts.cracks->style.flipX = count % 2 == 0;

  // The old glow has to go before the colour is reset, or a reused row would keep pulsing violet
  // whatever its new type.
  pollutedGlow.Kill();
  parts.spr->color = kWhite;
  if (type == E_GroundType::Polluted) {
    pollutedGlow = tween::Tint(*parts.spr, Color::Hex(0xc8a0ff), 0.6f).Loops(kForever, LoopMode::Yoyo);
  }
  SetPattern();
}

void Ground::SetPattern() {
  // Finds appear only in odd stages of Stage mode, and then on about half of the Normal rows. The
  // mode is tested first, so other modes never ask for the stage data here.
  const bool hasFinds = RunMode() == E_GameMode::Stage && GameManager::GetStageData().stage % 2 == 1;
  const bool isShown = hasFinds && currentGroundType == E_GroundType::Normal && Random::Value() < 0.5f;
  parts.pattern->node.SetActive(isShown);
  if (!isShown) return;
  parts.pattern->sprite = AtlasManager::Instance().GetStageSprite(fmt::format("Ground_M{}", GetPatternIndex()));
  parts.pattern->node.SetLocalX(Random::Range(-3.0f, 3.0f));
}

void Ground::OnDisable() {
  shake.Kill();
  pollutedGlow.Kill();
  riderArrival.Cancel();
  // The member is emptied before the rider is taken down, so whatever runs during the teardown
  // already sees a row without a rider.
  if (const Ref<EnemyOnGround> rider = std::exchange(enemyOnGround, nullptr)) {
    rider->node.SetActive(false);
    rider->node.Destroy();
  }
  // A shake killed halfway leaves its offset behind, which would shift the row in its next use.
  if (parts.look) parts.look->SetLocalPosition({});
  if (parts.leftHpText) parts.leftHpText->node.SetActive(false);
  shownHp.reset();
}

void Ground::ApplyDmg(BigNumber dmg) {
  // The blow that calls for the rider is not dealt to the row, nor is a blow that lands before the
  // row is the run's target or while the rider is arriving. Afterwards a live rider takes the
  // damage; once it is dead, or if none came, the row does.
  if (currentGroundType == E_GroundType::Polluted) {
    if (!isEnemyOnGroundGenerated) return CheckEnemyOnGround();
    if (riderArrival.IsRunning()) return;
  }
  if (!HasLiveRider()) return UnitRoot::ApplyDmg(dmg);
  enemyOnGround->ApplyDmgFromGround(dmg);
  // The label counts the rider's hit points too, so it has to be refreshed on this path, where the
  // row itself takes no damage.
  UpdateHpText();
}

void Ground::CheckEnemyOnGround() {
  if (currentGroundType != E_GroundType::Polluted || isEnemyOnGroundGenerated) return;
  if (GameManager::Instance().GetNearstEnemy() != &node) return;
  // Set before the next checks, so a row that gets no rider, for lack of data or because of fever,
  // is settled too and takes damage from the next blow on. Set after them, such a row would
  // swallow every blow.
  isEnemyOnGroundGenerated = true;
  if (enemyOnGround || !enemyOnGroundData || GameManager::Instance().IsFeverTime()) return;
  // The task is kept so that `ApplyDmg` can tell that the rider is on its way and `OnDisable` can
  // cancel it.
  riderArrival = GenerateEnemyOnGround();
}

Task<> Ground::GenerateEnemyOnGround() {
  co_await Delay(0.15f);
  Attempt("Making a row's rider", [this] {
    auto& rider = Instantiate<EnemyOnGround>(enemyOnGroundData->addr_key, node);
    rider.node.SetLocalPosition({0, EnemyOnGround::kRideHeight});
    rider.Init(*enemyOnGroundData);
    // Attached last, once it is placed and initialised, so damage cannot be passed to a half-made
    // rider. If an earlier step fails, the row is left without one and takes damage itself.
    SetEnemyOnGround(rider);
  });
}

void Ground::SetEnemyOnGround(EnemyOnGround& enemy) {
  enemyOnGround = enemy;
  enemy.SetTargetGround(*this);
}

bool Ground::HasLiveRider() const { return enemyOnGround && !enemyOnGround->IsDie(); }

void Ground::Hit() {
  if (IsDie()) return;
  UpdateHpText();
  UpdateCracks();
  // Text and cracks follow each hit, but the rest waits for the 0.15-second shake to end. However
  // fast the gun fires, one row thus adds 250 to the jump gauge at most once per shake.
  if (shake.IsActive()) return;
  shake = tween::Shake(*parts.look, {0, 0.25f}, 0.15f);
  FlashWhite(*parts.look, 0.22f, 0.12f);
  SoundManager::Instance().PlaySfxOneTime("sfx_ground_hit", 0.35f);
  GameManager::Instance().GetBoard().AddJumpGauge(kJumpGaugePerHit, false);
}

void Ground::UpdateHpText() {
  if (leftHp <= 0) return;
  // With 300 left in the row and 200 in its rider it reads 500, and once the rider is dead the
  // row's own 300.
  const BigNumber shown = HasLiveRider() ? leftHp + enemyOnGround->GetLeftHp() : leftHp;
  parts.leftHpText->node.SetActive(true);
  // Most hits on a row of millions leave its text as it reads.
  if (shownHp && (*shownHp < 1) == (shown < 1) && WritesAlike(*shownHp, shown)) return;
  shownHp = shown;
  // Less than one hit point is written as nothing. The check above compares this as well, so a
  // fall from 1.2 to 0.8 does clear the text.
  parts.leftHpText->SetText(shown < 1 ? "" : ToAlphabet(shown));
}

void Ground::UpdateCracks() {
  // The lost share is multiplied by 5 and cut to a whole number: 10% lost gives 0, 30% gives 1,
  // 50% gives 2, and 70% gives 3. At 90% it would be 4, which is capped at 3, so the last picture
  // covers roughly the final two fifths.
  const int stage = std::min(static_cast<int>((1 - GetHpRatio()) * (kCrackStages + 2)), kCrackStages);
  parts.cracks->sprite = stage > 0 ? Art(fmt::format("Run/Crack_{}", stage)) : Sprite{};
}

void Ground::Die() {
  // A second call would pay out and raise fever again for the same row.
  if (IsDie()) return;
  UnitRoot::Die();
  PoolManager::Instance().SetDoNotUse(node);
  // This has to come before `CheckGroundRespawn`, which counts active rows: a broken row still
  // active would count towards the twenty and not be replaced.
  node.SetActive(false);
  ShowSmoke();

  GameManager& run = GameManager::Instance();
  // Paid before the refill, so in event modes the score from this row already counts when the hit
  // points of its replacement are worked out.
  if (!run.IsBossBattle()) PayOut();
  run.GetGc().CheckGroundRespawn();
  if (RunMode() == E_GameMode::Stage) run.AddFeverPoint(Balancing::GetFeverPoint());
}

std::string_view Ground::SmokeKey() {
  // The event modes are tested first, so their smoke stays the same during fever.
  if (RunMode() == E_GameMode::Event_A) return "Fx_Event_01_Ground_Smoke";
  if (RunMode() == E_GameMode::Event_B) return "Fx_Event_02_Ground_Smoke";
  return GameManager::Instance().IsFeverTime() ? "Fx_Fever_Ground_Smoke" : "Fx_Ground_Smoke";
}

void Ground::ShowSmoke() const {
  const bool isEventA = RunMode() == E_GameMode::Event_A;
  Platform::Get().GetHaptics().Play(HapticPulse::Medium);
  SoundManager::Instance().PlaySfxOneTime(isEventA ? "sfx_ground_break_event" : "sfx_ground_break_1");
  ShakeCamera(kRumbleShake);
  PlayEffect(SmokeKey(), node.Position());
}

void Ground::PayOut() {
  GameManager& run = GameManager::Instance();
  const bool isEvent = Const::IsOneTimeEventMode();
  if (isEvent) {
    run.AddScoreForEvent(currentGroundType);
  } else {
    DropCoin();
  }
  if (currentGroundType == E_GroundType::Star) run.SpawnBubble(isEvent ? 1 : 2, node.Position());
}

void Ground::DropCoin() const {
  GameManager& run = GameManager::Instance();
  // The thrown coins are separate from the sum credited below, which is added once however many
  // fly.
  for (int i = 0; i < kCoinsThrown; ++i) {
    PoolManager::Instance().Get<InGameCoinA>("CoinA", &run.GetObjectArea()).Drop(node.Position());
  }
  run.AddCoinA(Balancing::GetEarningCoinAmountByStage());
}

}  // namespace velkaro
