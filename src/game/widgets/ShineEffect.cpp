#include "game/widgets/ShineEffect.h"

#include "game/widgets/Theme.h"

namespace velkaro {

Task<> ShineEffect::StartShine() {
  while (true) {
    node.SetLocalX(0);
    const float end = node.Parent()->Get<RectTransform>().Size().x + node.Get<RectTransform>().Size().x / 2;
    co_await tween::LocalMoveX(node, end, duration).Eased(Ease::InOutSine);
    // The sweep ends with half of the highlight still inside.
    node.SetLocalX(0);
    co_await Delay(interval);
  }
}

ui::Element theme::Shine() {
  const Element highlight = ui::Image("UI/Shine")
                                .Stretched()
                                .Width(80)
                                .Anchor(anchor::kLeft, anchor::kRight)
                                .FillHeight()
                                .Alpha(0.35f)
                                .With<ShineEffect>(0.8f, 2.2f);
  return ui::Stack(highlight).Name("Shine").Fill({10, 6, 10, 14}).Clipped();
}

}  // namespace velkaro
