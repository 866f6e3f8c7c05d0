/*
 * Draws a boss's warning lines, each known by its index and reused from one attack to the next.
 * `Draw` sets up a line and starts its growth, and `Update` scrolls the art along all of them.
 * Hiding only switches the node off.
 */
#include "game/run/bosses/BossAttackLines.h"

#include "engine/render/LineRenderer.h"
#include "game/run/RunParts.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr float kTilesPerSecond = 3;
/// Among the boss's own pictures.
constexpr int kBehindBoss = -2;

}  // namespace

Tween BossAttackLines::Draw(int index, const AttackLineDef& def) {
  LineRenderer& line = GetOrCreateLineRenderer(index);
  line.sprite = Art(def.art);
  line.width = def.width;
  // Both points start at `from`; the tween then carries the last one to `to`, which is what makes
  // the line grow.
  line.points = {def.from, def.from};
  line.node.SetActive(true);
  SoundManager::Instance().PlaySfx("sfx_warning", 0.5f);
  // A line drawn again while still growing would otherwise have two tweens moving its end.
  tween::KillAll(line);
  return tween::Field(line, line.points.back(), def.to, def.seconds).Eased(Ease::Linear);
}

void BossAttackLines::Hide(int index) { GetOrCreateLineRenderer(index).node.SetActive(false); }

void BossAttackLines::HideAll() {
  for (const Ref<LineRenderer>& line : lines) line->node.SetActive(false);
}

const LineRenderer* BossAttackLines::FindShown(int index) const {
  return index < std::ssize(lines) && lines[index]->IsLive() ? lines[index].Get() : nullptr;
}

void BossAttackLines::Update() {
  for (const Ref<LineRenderer>& line : lines) {
    // Wrapping at a whole tile keeps the number small without a visible jump: 0.99 plus 0.05
    // becomes 0.04.
    line->scroll = std::fmod(line->scroll + kTilesPerSecond * Time::Delta(), 1.0f);
  }
}

LineRenderer& BossAttackLines::GetOrCreateLineRenderer(int index) {
  while (std::ssize(lines) <= index) {
    auto& line = node.AddChild(fmt::format("{}{}", prefix, lines.size())).Add<LineRenderer>();
    line.tiled = true;
    line.order = kBehindBoss;
    line.node.SetActive(false);
    lines.emplace_back(line);
  }
  return *lines[index];
}

}  // namespace velkaro
