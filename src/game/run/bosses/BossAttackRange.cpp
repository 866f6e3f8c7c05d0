/*
 * Builds the lane that warns of a strike and makes it grow. A loop pulses and scrolls its tiles,
 * while `Grow` places it, shows it and tweens its size, and can be called again on the same lane.
 */
#include "game/run/bosses/BossAttackRange.h"

#include "game/run/RunParts.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

void BuildAttackRange(Node& root) {
  SpriteRenderer& lane = AddSprite(root, "Boss/Range", order::kWarning);
  lane.style.mode = DrawMode::Tiled;
  root.Add<BossAttackRange>(lane);
  // The scroll covers exactly one tile per round, so the loop restarts without a jump.
  AddLoop(root, 0.32f)
      .Fade(lane.node, {{0, 1}, {0.16f, 0.7f}, {0.32f, 1}})
      .Value({{0, 0}, {0.32f, 1, Ease::Linear}}, [&lane](float tiles) { lane.style.scroll.y = tiles; });
}

const Template kAttackRange{"BossAttackRange", BuildAttackRange};

}  // namespace

BossAttackRange::BossAttackRange(SpriteRenderer& lane) : lane(lane) {}

Tween BossAttackRange::Grow(Vec2 position, float width, float length, float seconds) {
  node.SetPosition(position);
  node.SetActive(true);
  // The sign goes into the scale and the size stays positive: a length of -4 flips the lane and
  // grows it from 0 to 4.
  lane->node.SetScale({1, std::copysign(1.0f, length)});
  lane->style.detailScale = width / Px(lane->sprite.Size().x);
  SoundManager::Instance().PlaySfx("sfx_warning", 0.5f);

  const auto resize = [this, width](float reach) { lane->SetSize({width, reach}); };
  // Clears the length left from the last use before the first step of the new tween.
  resize(0);
  growth.Kill();
  growth = tween::Value(*this, 0, std::abs(length), seconds, resize).Eased(Ease::Linear);
  return growth;
}

}  // namespace velkaro
