#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

/// The offerwall's entry in the shop. Shown, it collects what the player has earned there since; it wears a dot until
/// the offerwall has been opened in the day, and a badge while the offerwall's bonus event runs.
class OfferwallButton final : public Component {
 public:
  static ui::Element Describe();
  /// How long a tap waits for the offerwall before it gives up.
  static constexpr float kOpenTimeLimit = 10;

  Task<> OnClick();
  Task<> CheckBalance();
  void CheckEvent();

  /// Where the offerwall was opened from, as analytics counts it.
  int from = 1;
  Ref<Node> eventObj;
  Ref<Node> redDotObj;
  Ref<Label> eventBonusRatioText;

 private:
  void Start() override;
  void OnEnable() override;
};

/// The badge's text for the offerwall's bonus ratio: "x1.5" below 100, else a percentage.
std::string OfferwallBonusText(float ratio);

}  // namespace velkaro
