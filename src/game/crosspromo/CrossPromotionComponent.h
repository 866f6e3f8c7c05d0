#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/scene/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace velkaro {

/// One tile of the cross-promotion page: another of the maker's games, whose install link it opens. When the player
/// comes back from that link, a game not yet rewarded asks its page for the reward.
class CrossPromotionComponent : public Component {
 public:
  Ref<Label> textDesc;
  Ref<Label> textBlurb;
  Ref<Image> imgIcon;
  Ref<Image> imgBG;
  Ref<Button> btn;
  /// Shown until the game's reward has been taken.
  Ref<Node> objReward;
  Ref<Label> rewardAmountText;

  /// Shows the table's row `idx` with the sprites of the atlas `spriteAtlas`; a link carries `chaanel` as this game's
  /// campaign. `onReward` runs when the player returns from the link, unless the reward was taken.
  void Set(int idx, std::string_view spriteAtlas, bool reward, const std::string& chaanel, Action onReward);
  static std::string GenerateUserInviteLink(const std::string& origin, const std::string& templete_id,
                                            const std::string& chaanel);
  void OnClick();

  const std::string& Url() const { return url; }
  bool IsReward() const { return isReward; }

 private:
  void OnApplicationPause(bool paused) override;

  std::string url;
  bool isReward = false;
  bool openUrl = false;
  Action OnReward;
};

}  // namespace velkaro
