#pragma once

#include <cstdint>
#include <string>

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

/// The partner's offerwall page: the player's account, with the device's advertising identifiers, as a query. Every
/// value is percent-encoded, so that no identifier can add a parameter of its own.
std::string FreeCashLink(const std::string& host, const std::string& affiliateId, int64_t accountId,
                         const std::string& gaid, const std::string& asid);

/// "PopupFreeCash": sends the player to the partner's offerwall, and pays a reward for the first visit of the day.
class FreeCashPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void OnClick();
  void OpenAlMediaLinkAsync();

  Ref<Node> rewardContainer;

 private:
  void Start() override;
};

}  // namespace velkaro
