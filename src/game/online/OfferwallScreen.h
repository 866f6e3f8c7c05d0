#pragma once

#include <functional>
#include <vector>

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Button;

/// "PageOfferwall": the offerwall's own screen, where the player takes on partners' offers and earns the offerwall's
/// currency. It stands in for a service's screen, and so pays at the service, never in the game.
class OfferwallScreen final : public RootPopup {
 public:
  struct Offer {
    const char* picture;
    const char* term;
    int amount;
  };
  static constexpr Offer kOffers[] = {
      {"Online/Cereal", "Offerwall/Offer_Breakfast", 40},
      {"Online/Boots", "Offerwall/Offer_Run", 120},
      {"Online/Television", "Offerwall/Offer_Watch", 15},
  };

  static void Build(Node& root);

  /// `earn` pays at the service; `onClosed` runs once, however the screen goes.
  void Show(std::function<void(int amount)> earn, std::function<void()> onClosed);
  void OnClickOffer(int index);

  std::vector<Ref<Button>> offerButtons;
  std::vector<Ref<Node>> doneMarks;

 private:
  void OnDestroy() override;

  std::function<void(int)> onEarn;
  std::function<void()> onClose;
};

}  // namespace velkaro
