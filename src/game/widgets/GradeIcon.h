#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace velkaro {

/// Shows the sprite of a grade in its node's image:
///   ui::Image().Size(48).With<GradeIcon>(sprites).Bind(popup.gradeIcon)
class GradeIcon : public Component {
 public:
  explicit GradeIcon(std::vector<Sprite> gradeSprites) : gradeSprites(std::move(gradeSprites)) {}

  /// Throws for a grade that has no sprite.
  void SetGrade(int grade) { icon->sprite = gradeSprites.at(grade); }

 private:
  Ref<Image> icon = node.Get<Image>();
  std::vector<Sprite> gradeSprites;
};

}  // namespace velkaro
