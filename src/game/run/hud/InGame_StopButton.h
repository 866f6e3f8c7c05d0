#pragma once

#include <functional>

#include "base/Enum.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"

namespace velkaro {

class Button;
class Slider;

VELKARO_ENUM(E_StopButtonType, None = 0, Jump, Down);

/// The jump button or the down button, with the board's charges. A tap locks it for a moment, and after that for as
/// long as there is no charge.
class InGame_StopButton final : public Component {
 public:
  static ui::Element Describe(InGame_StopButton& button, E_StopButtonType type);
  static constexpr float Width() { return 176; }

  Task<> OnClickStop();
  void UpdateProgress();
  /// A boss's lock, which a new charge does not lift.
  void SetEnableClick(bool enable);
  void SetEnable(bool enable);
  /// In milliseconds.
  void UpdateClickDelay(int delay) { clickDelay = delay; }
  void SetOnClickStopButton(std::function<void(E_StopButtonType)> callback) { onClickStopButton = std::move(callback); }
  /// It is locked for a moment after a tap.
  bool IsProgressStop() const { return isProgressStop; }

 private:
  void Awake() override;
  void OnEnable() override;
  void TurnGears(bool turn);

  E_StopButtonType stopButtonType = E_StopButtonType::None;
  Ref<Button> stopButton;
  Ref<Slider> stopProgress;
  Ref<Slider> stopChargeProgress;
  std::vector<Ref<Node>> gears;
  std::vector<Tween> gearAnims;
  std::function<void(E_StopButtonType)> onClickStopButton;
  int clickDelay = 500;
  bool enableClick = true;
  bool isProgressStop = false;
};

}  // namespace velkaro
