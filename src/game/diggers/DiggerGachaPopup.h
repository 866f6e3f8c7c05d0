#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"
#include "game/model/rules/Balancing.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class IconDigger;

/// "PageGacha": the reveal of a warp. A portal charges, then the diggers drop out one after another; a haul of 50
/// copies or more gets rays and a fanfare. A tap skips to the end, and the close button leaves.
class DiggerGachaPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void SetGachaResult(const std::vector<DiggerPull>& result);
  void ShowEffect();
  void OnClickSkip();

  std::vector<Ref<IconDigger>> iconItems;
  /// Each icon with the digger's name under it.
  std::vector<Ref<Node>> cells;
  std::vector<Ref<Label>> nameTexts;
  Ref<Node> portal;
  Ref<Node> celebration;
  Ref<Node> closeHint;

 private:
  void Awake() override;
  void RevealDone();

  Tween reveal;
  int shownCount = 0;
  bool isRevealed = false;
};

}  // namespace velkaro
