/*
 * Colours the row by giving each star a grade of its own, one less per step along it. A new grade
 * stops the running blink first, so the tween cannot overwrite the colours set next.
 */
#include "game/widgets/GearGradeStar.h"

#include "game/widgets/GradeStar.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr int kStarCount = 3;
/// By tier, after the colour of no star at all.
constexpr std::array<Color, 4> kTierColors{Color{0, 0, 0, 0}, kWhite, {1, 0.278f, 0.278f, 1}, {0, 1, 0.737f, 1}};

}  // namespace

int GearGradeStar::TierOf(int grade) const {
  const int count = static_cast<int>(starList.size());
  return grade <= count ? 1 : grade <= 2 * count ? 2 : 3;
}

void GearGradeStar::SetNextGrade(int grade, bool blink) {
  blinkTweener.Kill();
  GradeStar::ShowStars(starList, grade);
  // Grade 5 gives the stars 5, 4 and 3, hence tiers 2, 2 and 1: two red and one white.
  for (int i = 0; const auto& star : starList) star->color = kTierColors[TierOf(grade - i++)];
  if (blink) BlinkStar(grade);
}

void GearGradeStar::BlinkStar(int grade) {
  if (grade < 1) return;
  blinkTweener.Kill();
  // At grade 5 this is index 1, blinking between red and white. Grade 0 would give index -1, for
  // which `at` throws, hence the check above.
  Image& star = *starList.at((grade - 1) % kStarCount);
  blinkTweener = tween::Sequence(*this)
                     .Unscaled()
                     .Then(tween::Tint(star, kTierColors[TierOf(grade) - 1], 0.5f).Eased(Ease::Linear))
                     .Wait(0.25f)
                     .Then(tween::Tint(star, star.color, 0.25f).Eased(Ease::Linear))
                     .Wait(0.75f)
                     .Loops(kForever);
}

ui::Element theme::GearStars(float starSize) {
  return ui::Widget<GearGradeStar>(
      [=](GearGradeStar& row) { return GradeStar::StarRow(row.starList, kStarCount, starSize); });
}

}  // namespace velkaro
