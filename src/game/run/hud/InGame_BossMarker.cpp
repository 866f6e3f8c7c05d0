#include "game/run/hud/InGame_BossMarker.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/run/bosses/Boss.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

/// In world units: a boss of which less than this shows counts as out of sight.
constexpr float kLeastInSight = 1.5f;
/// In reference pixels, from the edges of the field; the top one keeps it under the counters and the boss bar.
constexpr float kSideRoom = 70;
constexpr float kTopRoom = 330;
constexpr float kBottomRoom = 260;
constexpr float kArrowReach = 58;

}  // namespace

ui::Element InGame_BossMarker::Describe(InGame_BossMarker& marker) {
  const ui::Element badge =
      ui::Stack(
          ui::Image("UI/Arrow").Size(44).Bind(marker.arrow),
          theme::Pulse(ui::Image("UI/Disc_Red").Size(88).Add(ui::Image("UI/Hud/Skull").Size(68).At(0, 4)), 0.08f, 0.6f))
          .Name("BossMarker_Badge")
          .Hidden()
          .Bind(marker.badge);
  return ui::Stack(badge).Fill().Name("BossMarker");
}

void InGame_BossMarker::LateUpdate() {
  const Boss* boss = GameManager::Instance().GetBoss();
  const Camera* camera = Camera::FindMain();
  const Collider* body = boss ? boss->node.TryGet<Collider>() : nullptr;
  if (!camera || !body || boss->IsDie() || !boss->IsBossReady()) return badge->SetActive(false);

  const Rect field = PlayField(*camera);
  const Rect where = body->Bounds();
  const Rect seen = where.Intersection(field);
  if (!seen.IsEmpty() && std::max(seen.Width(), seen.Height()) >= kLeastInSight) return badge->SetActive(false);

  // Along the line from the middle of the field to the boss, as far as the room over the field allows.
  const Rect canvas{camera->WorldToCanvas(field.min), camera->WorldToCanvas(field.max)};
  const Rect room{canvas.min + Vec2(kSideRoom, kBottomRoom), canvas.max - Vec2(kSideRoom, kTopRoom)};
  const Vec2 toward = camera->WorldToCanvas(where.Center()) - room.Center();
  const float reach = std::min(std::abs(toward.x) > 0 ? room.Width() / 2 / std::abs(toward.x) : 1e9f,
                               std::abs(toward.y) > 0 ? room.Height() / 2 / std::abs(toward.y) : 1e9f);
  badge->SetActive(true);
  badge->SetPosition(room.Center() + toward * std::min(reach, 1.0f));
  const Vec2 heading = toward.Normalized();
  arrow->SetLocalPosition(heading * kArrowReach);
  // The arrow's picture points down.
  arrow->SetLocalRotation(heading.Angle() + 90);
}

}  // namespace velkaro
