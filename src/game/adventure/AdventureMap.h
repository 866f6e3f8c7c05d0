#pragma once

#include <vector>

#include "game/adventure/AdventureObject.h"

namespace velkaro {

/// The objects of one galaxy. It hides what has been claimed and shows the day's special finds.
class AdventureMap final : public Component {
 public:
  /// How many of each special kind a day shows.
  static constexpr int kDailyAsteroidSpecials = 4;
  static constexpr int kDailyOtherSpecials = 2;

  std::vector<Ref<AdventureObject>> objects;
  Ref<AdventureObject> firstTargetObject;

  const std::vector<Ref<AdventureObject>>& Objects() const { return objects; }
  AdventureObject* FirstTargetObject() const { return firstTargetObject.Get(); }
  /// Null when the map has none of that index.
  AdventureObject* GetAdventureObject(int objIdx) const;
  void CheckClearObjects();
  void CheckSpecialObjects();

 private:
  void Start() override;
};

}  // namespace velkaro
