#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"

namespace velkaro {

class Image;

/// One heart of the display. It starts lit.
class InGame_LifeIcon final : public Component {
 public:
  static ui::Element Describe(InGame_LifeIcon& icon);

  /// Lights up with a pop, or blinks and goes out.
  void SetEnable(bool enable);
  bool IsEnable() const { return isEnable; }

 private:
  Task<> ShowEffect();

  Ref<Image> lifeIcon;
  Ref<Node> popEffect;
  Tween blink;
  bool isEnable = true;
};

}  // namespace velkaro
