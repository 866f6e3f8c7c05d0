#pragma once

#include "game/widgets/IconItem.h"

namespace velkaro {

/// The tile of a drawn digger with its copies: `theme::DiggerTile`. The screen shows the effect at the reveal.
class IconDigger : public Component {
 public:
  Ref<IconItem> icon;
  Ref<Node> effect;

  void SetDigger(E_DiggerType type, int count);
  void ShowEffect() { effect->SetActive(true); }
  bool IsShowEffect() const { return showEffect; }

 private:
  bool showEffect = false;
};

}  // namespace velkaro
