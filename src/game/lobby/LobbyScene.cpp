#include "engine/scene/Template.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

void BuildLobbyScene(Node& root) {
  ui::Canvas().Name("MainCanvas").Add(theme::Backdrop()).AddTo(root);
  if (PopupManager::Instance().IsShowTransition()) PopupManager::Instance().HideTransition();
}

const Template kLobby{kLobbyScene, BuildLobbyScene};

}  // namespace
}  // namespace velkaro
