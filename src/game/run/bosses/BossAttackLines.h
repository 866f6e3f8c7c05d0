#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace velkaro {

class LineRenderer;

struct AttackLineDef {
  /// Points of the world.
  Vec2 from;
  Vec2 to;
  float width = 1;
  /// How long it takes to reach its end.
  float seconds = 0;
  std::string_view art = "Boss/Range_Line";
};

/// The lines by which a boss shows the paths of an attack. They are made when first drawn, and kept.
class BossAttackLines final : public Component {
 public:
  /// The lines' nodes are named `prefix` and their index.
  explicit BossAttackLines(std::string prefix) : prefix(std::move(prefix)) {}

  /// Grows steadily, and then stays until it is hidden.
  Tween Draw(int index, const AttackLineDef& def);
  void Hide(int index);
  void HideAll();
  /// Null unless it is shown.
  const LineRenderer* FindShown(int index) const;

 private:
  void Update() override;
  LineRenderer& GetOrCreateLineRenderer(int index);

  std::string prefix;
  std::vector<Ref<LineRenderer>> lines;
};

}  // namespace velkaro
