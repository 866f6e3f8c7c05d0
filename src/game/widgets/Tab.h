#pragma once

#include <functional>

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace velkaro {

/// One tab of a `TabGroup`, on a node that has a `Button`. Only the background is required.
class Tab : public Component {
 public:
  Ref<Image> tabBg;
  Ref<Image> tabIcon;
  Ref<Label> tabText;
  Ref<Node> redDot;

  void SetIndex(int idx, std::function<void(int)> action);
  /// Of the icon and the label.
  void SetColor(Color on, Color off);
  /// The background changes either its sprite or its colour, whichever was set last.
  void SetBgSprite(Sprite on, Sprite off);
  void SetBgColor(Color on, Color off);

  void SetEnable(bool isEnable);
  bool IsInteractable() const { return node.IsActiveSelf() && btn->IsInteractable(); }
  void OnClick();
  void ShowRedDot(bool isShow) { redDot->SetActive(isShow); }

  Ref<Label> GetTabText() const { return tabText; }
  Ref<Image> GetTabIcon() const { return tabIcon; }
  int GetIndex() const { return index; }

 private:
  void Awake() override;

  Ref<Button> btn = node.GetOrAdd<Button>();
  Color onColor, offColor;
  bool useBgSprite = false;
  Sprite onBgSprite, offBgSprite;
  Color onBgColor, offBgColor;
  int index = 0;
  std::function<void(int)> onClick;
};

}  // namespace velkaro
