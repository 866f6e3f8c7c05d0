/*
 * Builds the theme's tappable elements. Buttons with a hued face go through ButtonWith, which lays
 * content on the face and passes it to Tappable; Tappable attaches the DefaultButton that handles
 * the tap. HoldToRepeat, AllowRapidTaps and the step from TapSound change settings on that
 * DefaultButton, so they need a node that already has one. Dropdown pairs a button with a hidden
 * list, and both bind their parts to one velkaro::Dropdown component.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputGate.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/DefaultButton.h"
#include "game/widgets/Theme.h"

namespace velkaro::theme {
namespace {

constexpr float kIconButtonSize = 76;
constexpr float kOptionHeight = 68;
// One below the toasts' order, so that an open list does not cover a toast.
constexpr int kDropdownOrder = PopupManager::kToastOrder - 1;

/// The lip is no part of the face, so the content sits above the middle.
Element ButtonWith(std::string name, Element content, Hue hue, Insets padding) {
  const Element face = ui::Image(HuedArt("Button", hue)).Padding(padding).Add(std::move(content));
  // Get relies on the step in Tappable having already added the DefaultButton.
  return Tappable(std::move(name), face).Do([](Node& node) {
    node.Get<DefaultButton>().disabledSprite = HuedArt("Button", Hue::Grey);
  });
}

Element DropdownList(velkaro::Dropdown& dropdown, const std::string& name) {
  const ui::Elements rows = ui::Repeat(static_cast<int>(dropdown.options.size()), [&](int index) {
    const Element row = ui::Row({.gap = 8}, Text(dropdown.options[index], Style::CardLabel), ui::Spacer(),
                                Icon("Check", 36).Bind(dropdown.marks));
    // Names join the list's name and the index: row 2 of "Sort" is "Sort_2". The index is captured
    // by value because it is gone once this call returns.
    return Tappable(fmt::format("{}_{}", name, index), row).Height(kOptionHeight).OnTap(dropdown, [&dropdown, index] {
      dropdown.Choose(index);
    });
  });
  // As a negative inset, it makes the outside area reach 4000 units past its parent on each side.
  const float beyondScreen = -4000;
  // The outside area is added before the card and so lies behind it. BlocksTaps stops a tap
  // between two rows from falling through and closing the list.
  return ui::Canvas(kDropdownOrder)
      .Hidden()
      .Bind(dropdown.list)
      .Add(Element().Fill(beyondScreen).Name(name + "_Outside").OnTap(dropdown, &velkaro::Dropdown::Close))
      .Add(Card(ui::Column({.align = Align::Stretch}, rows)).Anchor(anchor::kCenter).FillWidth().BlocksTaps());
}

}  // namespace

Element Tappable(std::string name, Element content) {
  // The content must stay the first child when this step runs, since the front child becomes the
  // face.
  return ui::Stack(content.FillWidth().FillHeight()).Name(std::move(name)).Do([](Node& node) {
    node.Add<DefaultButton>().face = node.Children().front();
  });
}

Element Button(std::string name, std::string label, Hue hue) {
  return Button(std::move(name), Text(std::move(label), Style::Heading).FontSize(36), hue);
}

Element Button(std::string name, Element content, Hue hue) {
  return ButtonWith(std::move(name), std::move(content), hue, {24, 10, 24, 18}).MinSize(220, 92);
}

Element IconButton(std::string name, std::string_view icon, Hue hue) {
  // The bottom inset is 8 larger than the top one, which lifts the icon by 4. Of the 76 units, 48
  // are left across and 46 down.
  return ButtonWith(std::move(name), Icon(icon).Fill({14, 11, 14, 19}), hue, {}).Size(kIconButtonSize);
}

Element CloseButton() { return IconButton("Btn_Close", "Close", Hue::Red).Tag(kCloseButtonTag); }

Element PositiveButton(std::string label, Hue hue) {
  return Button("Btn_Positive", std::move(label), hue).Tag(kPositiveButtonTag);
}

Element NegativeButton(std::string label, Hue hue) {
  return Button("Btn_Negative", std::move(label), hue).Tag(kNegativeButtonTag);
}

void HoldToRepeat(Node& button) { button.Get<DefaultButton>().pressedActionEnable = true; }

void AllowRapidTaps(Node& button) { button.Get<DefaultButton>().preventConsecutiveClick = false; }

Element::Step TapSound(std::string sfxKey) {
  return [sfxKey = std::move(sfxKey)](Node& button) { button.Get<DefaultButton>().sfxKey = sfxKey; };
}

// GetOrAdd lets this work on a node that is no button and has no gate yet.
void TapThrough(Node& node) { node.GetOrAdd<InputGate>().mode = InputGate::Mode::PassThrough; }

Element Dropdown(std::string name, std::vector<std::string> options) {
  return ui::Widget<velkaro::Dropdown>([=](velkaro::Dropdown& dropdown) {
    // The options must be stored before DropdownList runs, as it makes one row for each entry of
    // dropdown.options.
    dropdown.options = options;
    const Element face = ui::Row({.gap = 8}, Text().Flex().Bind(dropdown.caption), Icon("Down", 36)).FillWidth();
    // Button asks for at least 220 by 92, which is taller than the 76 given here, so the minimum
    // is lifted.
    return ui::Stack(Button(name, face, Hue::Violet).Fill().MinSize(0, 0).OnTap(dropdown, &velkaro::Dropdown::Open),
                     DropdownList(dropdown, name))
        .Size(280, kIconButtonSize);
  });
}

}  // namespace velkaro::theme
