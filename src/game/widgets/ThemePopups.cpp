/*
 * Builds popups on a root node, with the clips that show and hide them. Dialog and Overlay each
 * prepare a dimmer and a window and pass them to Present, which adds both to the root, records the
 * "Show" and "Hide" clips and returns the parts. Present finds the close button by its tag inside
 * the window. When "Hide" ends, it reports to the RootPopup on the same root, which must be there
 * by then.
 */
#include <optional>

#include "engine/ui/InputGate.h"
#include "game/shell/popups/RootPopup.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"

namespace velkaro::theme {
namespace {

using Motion = OverlayOptions::Motion;

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.16f;
constexpr float kFadeInSeconds = 0.12f;
constexpr float kSlideDistance = 220;
constexpr float kDialogDim = 0.72f;
constexpr Color kDimmer = Color::Hex(0x120b2b);
/// The close button sits on the window's top right corner, so far in from its edge.
constexpr float kCloseSize = 68, kCloseInset = 20;
/// Between the ends of the title's ribbon and the close button, which a long title shrinks to keep.
constexpr float kTitleClearance = 28;

// Only the pointer is captured, so the name must live as long as the clip; a string literal does.
Action PlaySound(const char* name) {
  return [name] { SoundManager::Instance().PlaySfx(name); };
}

// The RootPopup is looked up when the action runs, so it may be added to the root after the popup
// is built. The root itself must outlive the action.
Action CallPopup(Node& root, void (RootPopup::*method)()) {
  return [&root, method] { (root.Get<RootPopup>().*method)(); };
}

/// Gives the root everything that the two kinds share, around `window`.
PopupParts Present(Node& root, const Element& dimmer, const Element& window, Motion motion) {
  ui::Canvas().Into(root);
  // The shade goes in before the body, so that the body is drawn over it.
  Node& shade = dimmer.AddTo(root);
  Node& body = window.AddTo(root);

  // Real time keeps the clips moving when game time is slowed or stopped.
  auto& animator = root.Add<Animator>(TimeBase::Real);
  // The body is opaque after 0.12 s and the shade after 0.24 s, both within the clip's 0.3 s.
  Clip& show = animator.AddClip("Show", kShowSeconds)
                   .Fade(shade, {{0, 0}, {2 * kFadeInSeconds, 1, Ease::OutQuad}})
                   .Fade(body, {{0, 0}, {kFadeInSeconds, 1, Ease::OutQuad}})
                   .Event(0, PlaySound("sfx_popup_open"));
  // The gate closes as the clip starts, for the clip's whole 0.16 s, so that input does not reach
  // a popup on its way out.
  Clip& hide = animator.AddClip("Hide", kHideSeconds)
                   .Fade(shade, {{0, 1}, {kHideSeconds, 0, Ease::InQuad}})
                   .Fade(body, {{0, 1}, {kHideSeconds, 0, Ease::InCubic}})
                   .Event(0, PlaySound("sfx_popup_close"))
                   .Event(0, [&gate = root.GetOrAdd<InputGate>()] { gate.BlockFor(kHideSeconds); })
                   .AtEnd(CallPopup(root, &RootPopup::HideAnimDone));

  // Any other motion leaves just the fades. Each hide starts from the value its show ends on,
  // scale 1 or offset 0, so the window does not jump.
  if (motion == Motion::Pop) {
    show.Scale(body, {{0, 0.6f}, {kShowSeconds, 1, Ease::OutBack}});
    hide.Scale(body, {{0, 1}, {kHideSeconds, 0.7f, Ease::InBack}});
  } else if (motion == Motion::SlideUp) {
    show.MoveY(body, {{0, -kSlideDistance}, {kShowSeconds, 0, Ease::OutCubic}});
    hide.MoveY(body, {{0, 0}, {kHideSeconds, -kSlideDistance, Ease::InCubic}});
  }
  return {.animator = animator, .window = body, .closeButton = body.FindByTag(kCloseButtonTag)};
}

Element Dimmer(float opacity) { return ui::Solid(kDimmer.WithAlpha(opacity)).Name("Dimmer").Fill(); }

/// A dialog's frame under its title, with `close` on its top right corner. The title's label goes to `titleLabel`,
/// if any, as the window is built.
Element Window(std::string title, Element content, const DialogOptions& options, std::optional<Element> close,
               Ref<Label>* titleLabel) {
  // The ribbon is centred, so the room kept for the close button is taken off both sides. That is
  // 20 + 34 + 28 = 82 a side: a width of 700 leaves 536, or 590 without the button.
  const float titleRoom =
      close ? options.width - 2 * (kCloseInset + kCloseSize / 2 + kTitleClearance) : options.width - 110;
  // Rather than shrink far below the other dialogs' titles; the window's top leaves the ribbon room for two lines.
  Element ribbon = Ribbon(std::move(title), options.hue)
                       .MaxLines(2)
                       .MaxWidth(titleRoom)
                       .Anchor(anchor::kTop, anchor::kCenter)
                       .At(0, -12);
  if (titleLabel) ribbon.Bind(*titleLabel);
  Element window = ui::Image(options.dark ? "UI/Dialog_Dark" : "UI/Dialog")
                       .Name("Window")
                       .Width(options.width)
                       .Padding({48, 84, 48, 54})
                       .Add(content.FillWidth())
                       .Add(std::move(ribbon));
  // Added after the ribbon, so the button lies on top where the two come close.
  if (close) window.Add(close->Size(kCloseSize).Anchor(anchor::kTopRight, anchor::kCenter).At(-kCloseInset, -22));
  return window;
}

}  // namespace

PopupParts Dialog(Node& root, std::string title, Element content, DialogOptions options) {
  Ref<Label> titleLabel;
  const Element window = Window(std::move(title), std::move(content), options,
                                options.closeButton ? std::optional(CloseButton()) : std::nullopt, &titleLabel);
  PopupParts parts = Present(root, Dimmer(kDialogDim).BlocksTaps(), window, Motion::Pop);
  // This holds because Pop animates the scale alone; a motion that moves the window would
  // overwrite the position.
  if (options.lowered != 0) parts.window.SetLocalPosition({0, -options.lowered});
  // The label is bound while Present adds the window to the root, so titleLabel can't be read any
  // earlier.
  parts.title = titleLabel;
  return parts;
}

// Makes the window alone, with no root, dimmer or clips. The close button comes from `close`, and
// options.closeButton is not consulted.
Element DialogWindow(std::string title, Element content, DialogOptions options, std::optional<Element> close) {
  return Window(std::move(title), std::move(content), options, std::move(close), nullptr);
}

PopupParts Overlay(Node& root, Element content, OverlayOptions options) {
  Element dimmer = Dimmer(options.dim);
  Element window = ui::Stack(std::move(content)).Name("Window").Fill().Padding(24);
  if (options.tapToClose) {
    dimmer.OnTap(CallPopup(root, &RootPopup::OnClickClose));
    // The pill carries the close tag, so Present returns it as the popup's close button.
    window.Add(Tappable("Btn_Close", Pulse(Pill(Text(Term("Common/Tap_To_Close")).Tint(kLilac)).Height(56)))
                   .Tag(kCloseButtonTag)
                   .Anchor(anchor::kBottom)
                   .At(0, 84));
  }
  return Present(root, dimmer.BlocksTaps(), window, options.motion);
}

void TapBehind(const PopupParts& parts, std::string name, Action action) {
  // Being added last would put this area over the content. As first sibling it lies behind, and
  // gets the taps that the content leaves.
  ui::Stack().Name(std::move(name)).Fill().OnTap(std::move(action)).AddTo(parts.window).SetAsFirstSibling();
}

}  // namespace velkaro::theme
