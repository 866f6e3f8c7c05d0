#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "engine/ui/Element.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class TextField;

/// "PopupEditName": the player's nickname on the leaderboard. A name is refused with the reason, and taken only when
/// it keeps every rule of `NicknameRule`.
class EditNickNamePopup final : public RootPopup {
 public:
  static void Build(Node& root);

  Task<> OnClickUpdateNickName();
  TextField& GetInputField() { return *inputField; }

 private:
  void Awake() override;
  void Start() override;
  /// The forbidden words, read once a popup; none while the list cannot be read, which is tried again next time.
  bool LoadLines();

  Ref<Label> placeHolder;
  Ref<Label> nameText;
  Ref<TextField> inputField;
  Ref<Label> typedText;
  Ref<Node> caret;
  std::optional<std::vector<std::string>> lines;
};

}  // namespace velkaro
