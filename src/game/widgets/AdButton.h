#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace velkaro {

/// Shows whether a reward will cost an ad or one of the player's skip tickets: `theme::AdButton`. What a tap does is
/// up to the screen.
class AdButton : public Component {
 public:
  Ref<Button> button;
  Ref<Label> titleText;
  Ref<Label> descText;
  /// The ticket's icon; it may be absent.
  Ref<Image> itemIcon;
  Ref<Image> adsIcon;
  Ref<Node> redDot;

  /// Also runs before the first frame.
  void UpdateUI();
  void SetTicketCount();
  /// While the player holds a ticket, the ticket count is shown in its place.
  void SetDesc(std::string_view desc);
  void SetTitle(std::string_view title) { titleText->SetText(title); }
  /// Replaces the button's `onClick` listeners.
  void SetOnClickListener(Action onClick);
  /// Shows the red dot too.
  void SetButtonEnable(bool enable);

 private:
  void Start() override { UpdateUI(); }
  void ShowDesc(std::string_view text);

  std::string ownDesc;
};

}  // namespace velkaro
