#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace velkaro {

/// Three stars that count to nine: they light up, then turn red one by one, then green. `theme::GearStars`.
class GearGradeStar : public Component {
 public:
  std::vector<Ref<Image>> starList;

  void SetGrade(int grade) { SetNextGrade(grade - 1, false); }
  void SetNextGrade(int grade, bool blink);
  /// The grade's newest star blinks between its colour and that of the tier below.
  void BlinkStar(int grade);

 private:
  int TierOf(int grade) const;

  Tween blinkTweener;
};

}  // namespace velkaro
