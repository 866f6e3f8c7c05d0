#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace velkaro {

class Animator;

/// The tags by which a popup's template marks the buttons that need no code.
inline constexpr const char* kCloseButtonTag = "P_CloseBtn";
inline constexpr const char* kPositiveButtonTag = "P_PositiveBtn";
inline constexpr const char* kNegativeButtonTag = "P_NegativeBtn";

/// The component at the root of every popup and page. `PopupManager` opens it, and its opener sets it up before its
/// first frame. Its listeners run in this order: positive or negative, will-close, will-destroy, destroy.
///
/// The root also carries a `Canvas` and, if the popup moves, an `Animator` with the clips "Show" and "Hide", of which
/// "Hide" ends in `HideAnimDone`; the theme's dialogs come with both. A popup outlasts scenes, so give it listeners
/// made with `Bind`. A derived class that overrides a hook calls this one's.
class RootPopup : public Component {
 public:
  void SetOnClickPositiveListener(Action action) { onPositiveAction.Add(std::move(action)); }
  void SetOnClickNegativeListener(Action action) { onNegativeAction.Add(std::move(action)); }
  void SetOnWillCloseListener(Action action) { onWillCloseAction.Add(std::move(action)); }
  void SetOnWillDestroyListener(Action action) { onWillDestroyAction.Add(std::move(action)); }
  void SetOnDestroyListener(Action action) { onDestroyAction.Add(std::move(action)); }

  /// Starts to close: the will-close listeners run, then the "Hide" clip.
  void OnClickClose();
  void HideAnimDone() { Close(); }
  /// Closes at once, with neither of those.
  void Close();
  bool IsClosing() const { return closing || destroying; }
  /// Whether the popups under this one are out of the back key's reach.
  virtual bool BlocksBackKey() const { return false; }

  /// Goes above every open popup.
  void ResetOrder();
  /// Draws that much above its order, and so above popups that open later.
  void AddOrder(int orderAmount);
  int GetOrder() const { return order; }
  /// Lays the popup out now instead of at the end of the frame.
  void RefreshUI();

  void SetAutoHideAndShowInGameUI(bool needHide) { needHideInGameUI = needHide; }
  void HideInGameUI(bool hide);

  void PlaySfx(std::string_view sfxName);
  Animator* GetAnimator() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Read by `Awake`: whether the world is replaced by a still while the popup is open.
  bool needCaptureBackground = true;
  /// Read by `Start`: whether the run's interface is hidden while the popup is open.
  bool needHideInGameUI = false;

 private:
  void WireButton(std::string_view tag, Action onTap);
  /// Gives the world back as the popup starts to close, or as it goes if it never did.
  void ReturnBackground();
  void Answer(Signal<>& listeners);
  void CheckHideInGameUI();

  Signal<> onDestroyAction;
  Signal<> onWillDestroyAction;
  Signal<> onPositiveAction;
  Signal<> onNegativeAction;
  Signal<> onWillCloseAction;
  int order = -1;
  bool closing = false;
  bool destroying = false;
  bool returnedBackground = false;
};

}  // namespace velkaro
