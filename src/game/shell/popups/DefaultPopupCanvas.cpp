/*
 * Freezes the main camera behind popups and builds the two canvases of the popup layer.
 * `CaptureScreen` remembers the camera it froze, so that `ReturnScreen` releases that same one
 * even if another has become the main camera.
 */
#include "game/shell/popups/DefaultPopupCanvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

void DefaultPopupCanvas::CaptureScreen() {
  // A second capture keeps the camera already held.
  if (aCamera) return;
  aCamera = Camera::FindMain();
  if (aCamera) aCamera->Freeze();
}

void DefaultPopupCanvas::ReturnScreen() {
  if (aCamera) aCamera->Unfreeze();
  aCamera = nullptr;
}

namespace {

void BuildDefaultPopupCanvas(Node& root) {
  ui::Canvas(PopupManager::kCanvasOrder).With<DefaultPopupCanvas>().Into(root);
  // Only a debug build has it.
  if (HasTemplate("CheatButton")) Instantiate("CheatButton", root);
}

void BuildLoading(Node& root) {
  // The dark fill lies behind the spinner and takes the taps meant for whatever is below.
  ui::Canvas(PopupManager::kLoadingOrder)
      .Add(ui::Solid(theme::kInk.WithAlpha(0.6f)).Fill().BlocksTaps())
      .Add(theme::Panel(theme::Spinner(120)))
      .Into(root);
}

const Template kDefaultPopupCanvas{"DefaultPopupCanvas", BuildDefaultPopupCanvas};
const Template kLoading{"PopupLoading", BuildLoading};

}  // namespace
}  // namespace velkaro
