/*
 * Builds a dial whose ring and number are driven by one clip, and reports when that clip ends.
 * Since both hang on the same animator, setting its speed to 0 or 1 halts or resumes the whole
 * countdown.
 */
#include "game/run/hud/ContinueCountDown.h"

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element ContinueCountDown::Describe(ContinueCountDown& countDown) {
  const ui::Element dial = ui::Stack(ui::Image("UI/Hud/Dial"), ui::Image("UI/Hud/Dial_Ring").Name("Ring"),
                                     theme::Text(std::to_string(kSeconds), theme::Style::Huge).FontSize(110));
  return ui::Element(dial).Do([&countDown](Node& root) {
    SpriteStyle& ring = root.Find("Ring")->Get<Image>().style;
    ring.fillMode = FillMode::CounterClockwise;
    countDown.animator = root.Add<Animator>(TimeBase::Real);
    // The ring's share falls evenly from 1 to 0 over the 8 seconds, so at 2 seconds it stands at
    // 0.75.
    Clip& clip = countDown.animator->AddClip("CountDown", kSeconds)
                     .Value({{0, 1}, {kSeconds, 0, Ease::Linear}}, [&ring](float share) { ring.fill = share; })
                     .AtEnd(countDown, &ContinueCountDown::OnCountDownEnd)
                     .AsDefault();
    // The dial already starts with 8, so the events run from second 1, which shows 7, to second 7,
    // which shows 1. The clip's end takes the place of a zero.
    for (int second = 1; second < kSeconds; ++second) {
      clip.Event(static_cast<float>(second), [&number = *root.FindInChildren<Label>(), second] {
        number.SetText(std::to_string(kSeconds - second));
        tween::Scale(number.node, 1, 0.3f).From(1.4f).Eased(Ease::OutBack).Unscaled();
        SoundManager::Instance().PlaySfxOneTime("sfx_countdown");
      });
    }
  });
}

void ContinueCountDown::OnCountDownEnd() {
  if (onCountDownEnd) onCountDownEnd();
}

}  // namespace velkaro
