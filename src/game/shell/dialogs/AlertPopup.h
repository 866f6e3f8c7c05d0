#pragma once

#include "engine/ui/Element.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Image;
class Label;

/// A title, a message and one or two buttons. Opened by `PopupManager::ShowAlert`.
class AlertPopup : public RootPopup {
 public:
  void SetTitle(std::string_view title);
  void SetContent(std::string_view content);
  void SetButtonText(std::string_view positive, std::string_view negative);
  void SetOneButton() { negativeBtn->SetActive(false); }

  /// The template, which alerts with more to show share.
  void Build(const ui::Elements& aboveMessage);

 protected:
  Ref<Image> positiveBtnImage;

 private:
  Ref<Label> titleText;
  Ref<Label> contentText;
  Ref<Label> positiveBtnText;
  Ref<Label> negativeBtnText;
  Ref<Node> negativeBtn;
};

}  // namespace velkaro
