#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

/// "PopupReview": asks for a rating, through the store's own review or else on its page.
class ReviewPopup final : public RootPopup {
 public:
  Task<> OnClickRate();

 private:
  void Start() override;
};

}  // namespace velkaro
