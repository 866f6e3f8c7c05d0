/*
 * Runs one tutorial step: dims the screen around a target, places a hand and an optional caption
 * near it, and reports whether the target was tapped. Show starts the fade with the target's
 * button switched off, and FinalUpdate keeps the hand and the caption on the target. A tap, a lost
 * target and a destroyed overlay all end in Finish.
 */
#include "game/shell/tutorial/TutorialHelper.h"

#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Spotlight.h"
#include "engine/ui/TextCheck.h"
#include "game/shell/tutorial/TutorialCaption.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSharpEdge = 0.012f;
constexpr Vec2 kPointerOffset{0, 32};
constexpr float kBob = 14;
constexpr Vec2 kCaptionOffset{0, 190};
constexpr float kCaptionWidth = 350;
constexpr float kCaptionMargin = 14;

}  // namespace

void TutorialHelper::Show(Node& target, std::function<void(bool)> onFinish) {
  tutorialTarget = tutorialFade->target = target;
  tutorialFinishCallback = std::move(onFinish);
  target.SetActive(true);
  if (const auto* caption = target.FindInChildren<TutorialCaption>()) {
    captionObj->FindInChildren<Label>()->SetText(caption->text);
    captionObj->SetActive(true);
    // The player should still see what the caption is about.
    tutorialFade->color.a = 0.5f;
    tween::Scale(*captionObj, 1, kFadeSeconds).From(0.0f).Eased(Ease::OutBack).Unscaled();
  }

  // The hand rests on the target, over its own words if they lie there.
  pointerObj->Get<PointerMark>().target = target;
  // A target without a button is given one, so that its tap can be heard.
  heldButton = target.GetOrAdd<Button>();
  heldButton->SetInteractable(false);
  heldButton->onClick.Add(*this, &TutorialHelper::OnClickTargetObj);
  // Unscaled, because ShowTutorial may set the time scale to 0 right after Show. A scaled tween
  // would then never complete, leaving the hand hidden and the button switched off.
  tween::Field(*tutorialFade, tutorialFade->smoothness, kSharpEdge, kFadeSeconds)
      .From(1.0f)
      .Unscaled()
      .OnComplete([this] {
        pointerObj->SetActive(true);
        if (heldButton) std::exchange(heldButton, nullptr)->SetInteractable(true);
      });
}

void TutorialHelper::FinalUpdate() {
  if (!tutorialTarget) return Finish(false);
  // Every frame, since the target may still be sliding into place.
  const Vec2 above = CenterOf(*tutorialTarget) + kCaptionOffset;
  // How far the caption's centre may lie from the middle: on a canvas 720 wide, (720 - 350) / 2 -
  // 14 = 171. Below a width of 378 this would turn negative and give std::clamp a lower bound
  // above its upper one, hence the floor of 0.
  const float reach = std::max(0.0f, (Screen::CanvasSize().x - kCaptionWidth) / 2 - kCaptionMargin);
  captionObj->SetPosition({std::clamp(above.x, -reach, reach), above.y});
  PlacePointer();
}

void TutorialHelper::PlacePointer() {
  // The hand points down from 32 units above the target's middle, wherever the target goes.
  pointerObj->SetPosition(CenterOf(*tutorialTarget) + kPointerOffset);
}

void TutorialHelper::Finish(bool tapped) {
  // If the step ends during the fade, the button is still switched off and has to be given back
  // here.
  if (heldButton) std::exchange(heldButton, nullptr)->SetInteractable(true);
  tutorialTarget = nullptr;
  node.SetActive(false);
  node.Destroy();
  // The callback is moved out before it runs, so a further Finish, such as the one from OnDestroy,
  // finds it empty and reports nothing.
  if (const auto finish = std::exchange(tutorialFinishCallback, {})) Attempt("Tutorial", [&] { finish(tapped); });
}

namespace {

void BuildTutorialHelper(Node& root) {
  auto& helper = root.Add<TutorialHelper>();
  ui::Canvas()
      .Add(ui::Stack().Fill().With<Spotlight>().Bind(helper.tutorialFade))
      .Add(theme::Bob(ui::Image("UI/Hand"), kBob, 0.7f)
               .Anchor(anchor::kCenter, anchor::kBottom)
               .With<PointerMark>()
               .Hidden()
               .Bind(helper.pointerObj))
      .Add(theme::Card(theme::Text(theme::Style::CardBody))
               .Width(kCaptionWidth)
               .Anchor(anchor::kCenter, anchor::kBottom)
               .Hidden()
               .Bind(helper.captionObj))
      .Into(root);
}

const Template kTutorialHelper{"TutorialHelper", BuildTutorialHelper};

}  // namespace
}  // namespace velkaro
