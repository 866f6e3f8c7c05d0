/*
 * Gives a button its sound, its sinking motion, its disabled look and, if wanted, repeated clicks
 * while held. `Awake` ties these to the button's events. In the plain mode a tap plays the sound
 * and briefly blocks input; in the held mode a press plays it and starts `RepeatWhileHeld`. That
 * loop runs until `isPressed` falls or a newer press takes over the chain id.
 */
#include "game/widgets/DefaultButton.h"

#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGate.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr float kTapVolume = 0.85f;
constexpr float kDoubleTapGuard = 0.1f;

constexpr float kFirstRepeatDelay = 0.25f;
constexpr float kSlowestRepeat = 0.12f;
constexpr float kRepeatSpeedUp = 0.005f;
constexpr int kSpeedUpSteps = 10;

constexpr float kSunkScale = 0.95f;
constexpr float kSinkDepth = 4;
constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.22f;

}  // namespace

void DefaultButton::Awake() {
  if (pressedActionEnable) {
    // Listeners added before this point are lost in the held mode.
    btn->onClick.Clear();
  } else {
    btn->onTap.Add(*this, &DefaultButton::OnTap);
  }
  btn->onDown.Add(*this, &DefaultButton::OnDown);
  btn->onUp.Add(*this, &DefaultButton::UnPressed);
  btn->onExit.Add(*this, &DefaultButton::UnPressed);
  btn->onInteractableChanged.Add(*this, &DefaultButton::ShowInteractable);
  // The event reports only changes, so a button that is disabled from the start is handled here.
  if (!btn->IsInteractable()) ShowInteractable(false);
}

void DefaultButton::OnTap() {
  if (const Canvas* canvas = node.FindInParents<Canvas>(); canvas && preventConsecutiveClick) {
    // The gate sits on the canvas and not on this button, so a quick second tap on a neighbour is
    // held back too.
    canvas->node.GetOrAdd<InputGate>().BlockFor(kDoubleTapGuard);
  }
  PlaySound();
}

void DefaultButton::OnDown() {
  ShowPressed(true);
  if (!pressedActionEnable) return;
  seqClickCount = 0;
  // A second press without a release starts no second loop. The new id ends an older loop that is
  // still waiting when the button is released and pressed again within its delay.
  if (!std::exchange(isPressed, true)) RepeatWhileHeld(++currentClickChainId);
  PlaySound();
}

void DefaultButton::UnPressed() {
  isPressed = false;
  ShowPressed(false);
}

Task<> DefaultButton::RepeatWhileHeld(int chainId) {
  co_await Delay(kFirstRepeatDelay);
  while (isPressed && chainId == currentClickChainId) {
    btn->Click();
    // The first two waits are equally long.
    const int speedUps = std::clamp(seqClickCount++ - 1, 0, kSpeedUpSteps);
    // The waits run 0.12, 0.12, 0.115 and so on, down to 0.07 s from the twelfth on.
    co_await Delay(kSlowestRepeat - kRepeatSpeedUp * speedUps);
  }
}

void DefaultButton::PlaySound() const {
  if (!sfxKey.empty()) SoundManager::Instance().PlaySfx(sfxKey, kTapVolume);
}

void DefaultButton::ShowPressed(bool pressed) {
  // Leaving the button and then letting go both report a release; the second changes nothing and
  // must not restart the motion.
  if (!face || std::exchange(sunk, pressed) == pressed) return;
  const float seconds = pressed ? kSinkSeconds : kRiseSeconds;
  const Ease ease = pressed ? Ease::OutQuad : Ease::OutBack;
  // An unfinished motion would otherwise fight the new one over the same scale and height.
  faceMotion.Kill();
  faceMotion = tween::Sequence(*face)
                   .Unscaled()
                   .Then(tween::Scale(*face, pressed ? kSunkScale : 1, seconds).Eased(ease, 2 * kDefaultOvershoot))
                   .With(tween::LocalMoveY(*face, pressed ? -kSinkDepth : 0, seconds));
}

// The normal sprite is remembered on disabling and put back only if the disabled one is still
// showing, so a sprite set in between survives.
void DefaultButton::ShowInteractable(bool interactable) {
  if (!disabledSprite) return;
  Sprite& shown = face->Get<Image>().sprite;
  if (!interactable) {
    normalSprite = std::exchange(shown, disabledSprite);
  } else if (shown == disabledSprite) {
    shown = normalSprite;
  }
}

}  // namespace velkaro
