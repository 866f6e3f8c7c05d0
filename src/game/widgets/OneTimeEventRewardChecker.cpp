/*
 * Decides once, at start, between setting the ticket's icon and hiding the container, so a later
 * change of eligibility does not show.
 */
#include "game/widgets/OneTimeEventRewardChecker.h"

#include "game/model/rules/Conditions.h"
#include "game/model/rules/TableQueries.h"
#include "game/shell/AtlasManager.h"

namespace velkaro {

void OneTimeEventRewardChecker::Start() {
  if (Conditions::IsCanReceiveOneTimeEventTicket()) {
    rewardIcon->sprite = AtlasManager::Instance().GetItemSprite(Const::GetOneTimeEventTicketType());
  } else {
    rewardContainer->SetActive(false);
  }
}

}  // namespace velkaro
