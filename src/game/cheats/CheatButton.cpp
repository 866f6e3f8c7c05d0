#include "game/cheats/CheatButton.h"

#include "engine/scene/Template.h"
#include "game/cheats/XXX_ManagerPopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {

Task<> CheatButton::OnClickCheat() {
  PopupManager::Instance().Add(kCheatPopup, E_PopupType::DoNotClose);
  co_return;
}

namespace {

void BuildCheatButton(Node& root) {
  auto& button = root.Add<CheatButton>();
  theme::IconButton("Btn_Cheat", "Settings", theme::Hue::Red)
      .Alpha(0.6f)
      .Anchor(anchor::kBottomLeft)
      .At(12, 150)
      .OnTap(button, [&button] { button.OnClickCheat(); })
      .AddTo(root);
  root.SetActive(Platform::Get().GetDevice().offersDeveloperTools);
}

const Template kCheatButton{"CheatButton", BuildCheatButton};

}  // namespace
}  // namespace velkaro
