#include "game/shell/tutorial/TutorialHelper.h"

#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HitList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Spotlight.h"
#include "game/shell/tutorial/TutorialCaption.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSharpEdge = 0.012f;
/// How far the fingertip reaches over the target's edge at the bottom of its bob, and how far the hand bobs.
constexpr float kFingerReach = 6;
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

  heldButton = target.GetOrAdd<Button>();
  heldButton->SetInteractable(false);
  heldButton->onClick.Add(*this, &TutorialHelper::OnClickTargetObj);
  tween::Field(*tutorialFade, tutorialFade->smoothness, kSharpEdge, kFadeSeconds)
      .From(1.0f)
      .Unscaled()
      .OnComplete([this] {
        // The page may have filled in around the target during the fade.
        placedBeside.reset();
        pointerObj->SetActive(true);
        if (heldButton) std::exchange(heldButton, nullptr)->SetInteractable(true);
      });
}

void TutorialHelper::FinalUpdate() {
  if (!tutorialTarget) return Finish(false);
  // Every frame, since the target may still be sliding into place.
  const Vec2 above = CenterOf(*tutorialTarget) + kCaptionOffset;
  const float reach = std::max(0.0f, (Screen::CanvasSize().x - kCaptionWidth) / 2 - kCaptionMargin);
  captionObj->SetPosition({std::clamp(above.x, -reach, reach), above.y});
  PlacePointer();
}

void TutorialHelper::PlacePointer() {
  const Node& target = *tutorialTarget;
  const Rect edges = target.GetRect() ? target.GetRect()->Bounds() : Rect::Around(CenterOf(target), {});
  const Rect screen = Screen::CanvasRect();
  // Finding room beside the target asks every node on the screen what it shows, so the hand keeps its side for as long
  // as the target and the screen stand where they stood when it was chosen.
  if (placedBeside == std::pair(edges, screen)) return;
  placedBeside = {edges, screen};
  const Image* picture = pointerObj->FindInChildren<Image>();
  const Vec2 hand = picture && picture->node.GetRect() ? picture->node.GetRect()->Size() : Vec2();
  // The hand lies beside the target with its fingertip just over the edge: above if it covers no words there, else
  // below, left or right, and above when every side is crowded.
  struct Side {
    Vec2 tip;
    /// Of the hand, which points down unturned.
    float degrees;
    Rect room;
  };
  const Vec2 middle = edges.Center();
  // The hand bobs both ways about where it stands, so its lowest reach is what touches the edge.
  const float lift = kBob - kFingerReach, length = hand.y + 2 * kBob, half = hand.x / 2;
  const std::array<Side, 4> sides{{
      {{middle.x, edges.max.y + lift}, 0, {{middle.x - half, edges.max.y}, {middle.x + half, edges.max.y + length}}},
      {{middle.x, edges.min.y - lift}, 180, {{middle.x - half, edges.min.y - length}, {middle.x + half, edges.min.y}}},
      {{edges.min.x - lift, middle.y}, 90, {{edges.min.x - length, middle.y - half}, {edges.min.x, middle.y + half}}},
      {{edges.max.x + lift, middle.y}, -90, {{edges.max.x, middle.y - half}, {edges.max.x + length, middle.y + half}}},
  }};
  const HitList onScreen;
  const auto isClear = [&](const Side& side) {
    const Rect& room = side.room;
    return room.min.x >= screen.min.x && room.max.x <= screen.max.x && room.min.y >= screen.min.y &&
           room.max.y <= screen.max.y && !onScreen.HasTextIn(room, *pointerObj, target);
  };
  const auto chosen = std::ranges::find_if(sides, isClear);
  const Side& side = chosen == sides.end() ? sides.front() : *chosen;
  pointerObj->SetPosition(side.tip);
  pointerObj->SetRotation(side.degrees);
}

void TutorialHelper::Finish(bool tapped) {
  if (heldButton) std::exchange(heldButton, nullptr)->SetInteractable(true);
  tutorialTarget = nullptr;
  node.SetActive(false);
  node.Destroy();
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
