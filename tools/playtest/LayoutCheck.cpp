#include "playtest/LayoutCheck.h"

#include "engine/ui/HitList.h"

namespace velkaro {

void ThrowOnTextOverlaps() {
  const std::vector<TextOverlap> overlaps = HitList().TextOverlaps();
  if (overlaps.empty()) return;
  std::string said = "texts overlap:";
  for (const auto& [back, front, area] : overlaps) {
    said += fmt::format(" \"{}\" under \"{}\" at ({:.0f}, {:.0f}) {:.0f}x{:.0f};", back, front, area.Center().x,
                        area.Center().y, area.Width(), area.Height());
  }
  throw std::runtime_error(said);
}

}  // namespace velkaro
