#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/model/player/AdventureRecord.h"

namespace velkaro {

/// One running exploration on the screen's list. A tap flies the ship to its object.
class Adventure_ObjectProgressInfo final : public Component {
 public:
  Ref<Image> objectImage;
  Ref<Slider> objectProgress;
  Ref<Label> objectProgressText;
  Ref<Node> completeEffect;
  Ref<Node> lockIcon;
  Ref<Node> redDot;

  /// The record is held by its object's index, since a load replaces the records.
  void SetRecord(const AdventureObjectRecord* record, bool isLock);
  void CheckProgress();
  void OnClick();
  std::optional<int> GetObjectIdx() const { return objIdx; }

 private:
  void Start() override;
  const AdventureObjectRecord* Record() const;

  std::optional<int> objIdx;
};

/// The fuel gauge of the ship.
class Adventure_EnergyProgress final : public Component {
 public:
  Ref<Slider> energyProgress;
  Ref<Label> energyProgressText;

  void UpdateUI();

 private:
  void Start() override;
};

}  // namespace velkaro
