#include "game/crosspromo/CrossPromotionComponent.h"

#include "engine/assets/Art.h"
#include "game/model/rules/Term.h"
#include "game/model/tables/RewardData.h"
#include "game/model/tables/keyed/CrossPromotionInfo.h"
#include "game/model/tables/keyed/Tables.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {

void CrossPromotionComponent::Set(int idx, std::string_view spriteAtlas, bool reward, const std::string& chaanel,
                                  Action onReward) {
  const Halvorn::Tables* tables = Halvorn::Tables::Instance();
  const auto* row = tables ? tables->GetTable<Halvorn::CrossPromotionInfo>()->GetData(idx) : nullptr;
  if (!row) return;

  // The play scripts tap a game by its name.
  btn->node.name = "Btn_" + row->name;
  // As it stands in every language, like the name after it.
  textDesc->SetText("Go to " + row->name);
  textBlurb->SetText(Term("CrossPromotion/Blurb_" + row->campaign_name));
  imgIcon->sprite = Art(fmt::format("{}/{}", spriteAtlas, row->icon));
  imgBG->sprite = Art(fmt::format("{}/{}", spriteAtlas, row->img));
  objReward->SetActive(!reward);
  isReward = reward;
  OnReward = std::move(onReward);
  url = GenerateUserInviteLink(row->onelink, row->onelink_id, chaanel);
}

std::string CrossPromotionComponent::GenerateUserInviteLink(const std::string& origin, const std::string& templete_id,
                                                            const std::string& chaanel) {
  return origin + "/" + templete_id + "?af_xp=custom&pid=Cross_Promotion&c=" + chaanel;
}

void CrossPromotionComponent::OnClick() {
  if (url.empty()) return;
  // The opener refuses whatever is not https or the store, and then the player never leaves.
  if (Platform::Get().GetLinkOpener().Open(url)) {
    openUrl = true;
  } else {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Link_Not_Opened"));
  }
}

void CrossPromotionComponent::OnApplicationPause(bool paused) {
  if (paused || !openUrl) return;
  openUrl = false;
  if (!isReward && OnReward) OnReward();
}

}  // namespace velkaro
