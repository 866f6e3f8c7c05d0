#pragma once

#include "engine/ui/Button.h"
#include "game/model/enums/ProgressEnums.h"
#include "game/widgets/RootChecker.h"

namespace velkaro {

/// Keeps the button of a lobby menu locked or open, with its red dot, and points an arrow at it in every visit to the
/// lobby until the player has tapped it once.
class LobbyMenuOpenChecker final : public RootChecker {
 public:
  E_LobbyMenu menu = E_LobbyMenu::None;
  Ref<Button> menuButton;
  /// A button that is hidden while its menu is locked needs neither of these two.
  Ref<Node> lockIcon;
  Ref<Node> menuIcon;
  Ref<Node> redDot;
  /// For a button with little room above it.
  float arrowScale = 1;

  /// Points at the button until it is tapped.
  void LoadArrow();

 private:
  void Awake() override;
  void Check() override;

  bool CheckOpen();
  void CheckRedDot();
  void OnMenuTapped();
  void RemoveArrow();
  std::string OpenedKey() const;

  bool isNeedTutorial = false;
  /// The board's arrow is owed once more, earlier taps or not.
  bool isNeedForceTutorial = false;
  Ref<Node> tutorialArrow;
};

}  // namespace velkaro
