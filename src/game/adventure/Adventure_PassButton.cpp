/*
 * Lights the dot when an adventure pass record exists and holds a reward to take, checked at start
 * and then repeatedly while the node is active.
 */
#include "game/adventure/Adventure_PassButton.h"

#include "game/adventure/AdventurePassRules.h"
#include "game/model/GameRoot.h"

namespace velkaro {

void Adventure_PassButton::Start() {
  CheckRedDot();
  Every(1, [this] {
    if (node.IsActive()) CheckRedDot();
  });
}

void Adventure_PassButton::CheckRedDot() {
  const AdventurePassRecord* pass = GameRoot::UDS().GetAdventurePassRecord();
  redDot->SetActive(pass && adventure::HasPassReward(*pass));
}

}  // namespace velkaro
