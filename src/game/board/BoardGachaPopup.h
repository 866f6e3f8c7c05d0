#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class IconBoardModule;

/// "PageGacha_Board": the reveal of a module draw. The crate shakes, bursts open, and the modules fly out one after
/// another; one of a higher grade gets rays and a fanfare. A tap skips to the end, and the close button leaves.
class BoardGachaPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void SetGachaResult(std::vector<int> result);
  void ShowPullAnim();
  void OnClickSkip();

  Ref<IconBoardModule> itemPull1;
  std::vector<Ref<IconBoardModule>> itemsPull10;
  std::vector<Ref<Node>> rareGlows;
  Ref<Node> crate;
  Ref<Node> celebration;
  Ref<Node> closeHint;

 private:
  void Awake() override;
  void RevealDone();
  std::vector<Node*> ShownIcons() const;

  std::vector<int> gachaResult;
  Tween reveal;
  bool isRevealed = false;
};

}  // namespace velkaro
