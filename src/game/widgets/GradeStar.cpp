/*
 * Lays each star over an unlit socket that stays visible, so showing a grade only switches the
 * upper images.
 */
#include "game/widgets/GradeStar.h"

#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element GradeStar::StarRow(std::vector<Ref<Image>>& stars, int count, float starSize) {
  return ui::Row({.gap = 2}, ui::Repeat(count, [&](int) {
                   return theme::Icon("Star_Off", starSize).Add(theme::Icon("Star", starSize).Hidden().Bind(stars));
                 }));
}

void GradeStar::ShowStars(const std::vector<Ref<Image>>& stars, int count) {
  // Zero or less hides the whole row, and a count beyond its length lights all of it.
  for (int i = 0; const auto& star : stars) star->node.SetActive(i++ < count);
}

ui::Element theme::GradeStars(int count, float starSize) {
  return ui::Widget<GradeStar>([=](GradeStar& row) { return GradeStar::StarRow(row.starList, count, starSize); });
}

}  // namespace velkaro
