#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

struct StoreData;

/// A time-limited package's button on the Stage tab: it counts down the two hours of the offer, hides itself when they
/// have passed or the package is sold out, and opens the package's popup, "PopupLimitedPack_<row>".
class LimitedPackageButton final : public Component {
 public:
  static ui::Element Describe(const char* picture);

  void SetStoreData(const StoreData& data) { storeData = &data; }
  const StoreData* GetStoreData() const { return storeData; }
  Sprite GetBannerSprite() const { return bannerSprite; }
  void OnClick();

  Ref<Node> redDot;
  Ref<Label> leftTimeText;
  Ref<Label> titleText;
  Sprite bannerSprite;

 private:
  void Start() override;
  void Check();

  const StoreData* storeData = nullptr;
};

/// Whole seconds left of a limited package's offer, or nothing when it has not been offered.
std::optional<int64_t> LimitedPackageSecondsLeft(const StoreData& row);

}  // namespace velkaro
