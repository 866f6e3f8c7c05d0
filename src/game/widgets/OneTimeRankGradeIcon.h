#pragma once

#include <cstdint>

#include "engine/ui/Element.h"
#include "engine/ui/Image.h"

namespace velkaro {

/// The medal that a score of the one-time event earns.
class OneTimeRankGradeIcon final : public Component {
 public:
  /// From 0 to 7.
  void SetRankGrade(int grade);
  void SetScore(int64_t score);
  /// By the player's best score of the season.
  void SetMyRankGrade();

 private:
  Ref<Image> rankIcon = node.Get<Image>();
};

namespace theme {

/// `OneTimeRankGradeIcon`.
ui::Element RankGradeIcon(float size = 96);

}  // namespace theme
}  // namespace velkaro
