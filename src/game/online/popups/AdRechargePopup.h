#pragma once

#include <string>

#include "game/model/enums/Enums.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class AdButton;

/// Offers an item for a rewarded ad. It grants the item, shows it and closes; after any other outcome it stays open.
class AdRechargePopup : public RootPopup {
 public:
  struct Offer {
    E_ItemType rewardType;
    int rewardAmount;
    E_AdReward adType;
    /// Daily for an offer that is good once a day.
    E_ResetType period;
    std::string placement;
  };

  explicit AdRechargePopup(Offer offer) : offer(std::move(offer)) {}

  /// Builds the dialog from the terms "<terms>_Title" and "<terms>_Desc".
  void Build(const std::string& terms);
  void OnClickRecharge();

 protected:
  void Start() override;
  virtual void OnAdWatched() {}

  int ClaimsLeftToday() const;

  Ref<AdButton> adBtn;

 private:
  const Offer offer;
};

}  // namespace velkaro
