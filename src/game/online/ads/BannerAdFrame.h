#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace velkaro {

/// The strip around the banner ad, with the button that offers to remove it. Its template, "BannerAdFrame", lies along
/// the bottom of its parent, `kHeight` high.
class BannerAdFrame final : public Component {
 public:
  static constexpr float kHeight = 112;

  /// Opens the offer, during which a run stands still.
  void OnClickRemove();

  /// The offer has ended banners for this player, and the banner is hidden: the host should take the frame away.
  Signal<> onBannerRemoved;
};

}  // namespace velkaro
