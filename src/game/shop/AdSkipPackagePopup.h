#pragma once

#include <vector>

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class AdSkipPackageItem;
class Button;
class ScrollView;

/// "PopupSkipAdPack": the ladder of ad-skip packages, bought one after the other, and above it the row that ends ads
/// for good once the whole ladder is owned.
class AdSkipPackagePopup final : public RootPopup {
 public:
  /// The height of a row and the gap below it, by which the list scrolls.
  static constexpr float kRowStep = 208;

  static void Build(Node& root);

  void UpdateUI();
  void OnClickAdSkipForever();

  Ref<Node> packageListContainer;
  Ref<ScrollView> listScroll;
  Ref<Button> adSkipForeverBtn;
  Ref<Node> adSkipForeverBtnRedDot;
  std::vector<Ref<AdSkipPackageItem>> adSkipPackageItems;

 private:
  void Awake() override;
  void Start() override;
  void Scroll();
  void UpdateForeverButton();
};

}  // namespace velkaro
