#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace velkaro {

/// A row of stars, one for each grade: `theme::GradeStars`.
class GradeStar : public Component {
 public:
  std::vector<Ref<Image>> starList;

  void SetGrade(int grade) { ShowStars(starList, grade); }

  /// A row of `count` sockets whose hidden stars are appended to `stars`.
  static ui::Element StarRow(std::vector<Ref<Image>>& stars, int count, float starSize);
  static void ShowStars(const std::vector<Ref<Image>>& stars, int count);
};

}  // namespace velkaro
