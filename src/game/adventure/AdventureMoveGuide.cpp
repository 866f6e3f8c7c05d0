/*
 * Shows a looping picture of steering: a hand and a stick's knob move about, above the W, A, S and
 * D keys. The popup class adds no logic of its own; the builder describes the content, overlays it
 * and animates two of its nodes.
 */
#include "engine/anim/Animator.h"
#include "game/shell/popups/RootPopup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

/// How to fly: a finger drags a stick about, beside the keys that do the same.
class MoveGuidePopup final : public RootPopup {};

void BuildMoveGuide(Node& root) {
  root.Add<MoveGuidePopup>();
  const auto stick =
      ui::Stack(ui::Image("Adventure/Stick_Base").Size(220), ui::Image("Adventure/Stick_Knob").Size(96).Name("Knob"),
                ui::Image("UI/Hand").Size(110).Name("Hand"))
          .Size(320, 280);
  const auto keys = ui::Row({.gap = 8}, ui::Repeat(4, [](int i) {
                              static constexpr const char* kKeys[] = {"W", "A", "S", "D"};
                              return theme::Disc(kKeys[i], theme::Hue::Grey, 64);
                            }));
  const auto content = ui::Column({.gap = 20}, theme::Ribbon(Term("Popup/PopupMoveGuide_Title"), theme::Hue::Blue),
                                  stick, theme::Text(Term("Popup/PopupMoveGuide_Drag"), Style::Body).Width(560), keys,
                                  theme::Text(Term("Popup/PopupMoveGuide_Keys"), Style::Muted).Width(560));
  theme::PopupParts parts = theme::Overlay(root, content, {.tapToClose = true});
  // Found by the names given above, so Overlay must have built the nodes first.
  Node& hand = *root.Find("Hand");
  Node& knob = *root.Find("Knob");
  // In both tracks the last key equals the first, so the loop runs on without a jump. The knob's
  // middle stays on the base: (-55, 60) lies about 81 from the centre, and a base of 220 reaches
  // 110.
  parts.window.Add<Animator>(TimeBase::Real)
      .AddClip("Steer", 2.4f)
      .AsDefault()
      .Loop()
      .Move(hand, {{0, {30, -40}}, {0.6f, {90, 30}}, {1.2f, {-40, 70}}, {1.8f, {-70, -30}}, {2.4f, {30, -40}}})
      .Move(knob, {{0, {0, 0}}, {0.6f, {60, 50}}, {1.2f, {-55, 60}}, {1.8f, {-60, -45}}, {2.4f, {0, 0}}});
}

const Template kMoveGuide{"PopupMoveGuide", BuildMoveGuide};

}  // namespace
}  // namespace velkaro
