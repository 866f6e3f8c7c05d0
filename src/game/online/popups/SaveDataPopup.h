#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Label;

/// "PopupSaveData": sign-in, and saving to, loading from and deleting the cloud copy. The back key can close it while a
/// request is under way, so none of those depends on it.
class SaveDataPopup final : public RootPopup {
 public:
  /// Shows the side that fits the sign-in state.
  void CheckLogin();

  Task<> OnClickGoogleLogin();
  void OnClickLogOut();
  void OnClickAccountDelete();
  static Task<> OnClickSave();
  static Task<> OnClickLoad();

  Ref<Node> loginLayout;
  Ref<Node> userDataLayout;
  Ref<Label> userIdText;

 private:
  void Awake() override;
};

}  // namespace velkaro
