#pragma once

#include "game/model/enums/GearEnums.h"
#include "game/run/RunParts.h"

namespace velkaro {

enum class Upgrade { A, B };

/// Dresses a gear, or something that it fires, for the upgrades taken in this run. The board swaps a gear's template
/// only once, whereas this shows both upgrades: where they change the same part, the later one wins.
///
/// It catches up whenever its node is activated, and a gear refreshes its own after every card.
class UpgradeLook final : public Component {
 public:
  explicit UpgradeLook(E_GearType gear);

  /// A picture that gives way to `art` + "_Upgrade_A" or "_Upgrade_B", where those exist.
  SpriteRenderer& AddSprite(Node& parent, std::string_view art, int order, Vec2 position = {});
  Node& AddPart(Node& parent, std::string_view art, int order, Vec2 position = {}) {
    return AddSprite(parent, art, order, position).node;
  }
  /// Keeps `part` switched off until the upgrade is taken.
  Node& Reveal(Upgrade upgrade, Node& part);
  void Recolor(Graphic& graphic, Color withA, Color withB);
  /// Any other change. It is made once.
  void On(Upgrade upgrade, Action change) { Of(upgrade).changes.push_back(std::move(change)); }

  /// Whether anything has changed.
  bool Refresh();

 private:
  struct Outfit {
    E_SkillType skill;
    std::vector<Action> changes;
  };

  void OnEnable() override { Refresh(); }
  Outfit& Of(Upgrade upgrade) { return outfits.at(static_cast<size_t>(upgrade)); }

  std::array<Outfit, 2> outfits;
};

}  // namespace velkaro
