#pragma once

#include <functional>
#include <string>

#include "engine/ui/Element.h"

namespace velkaro {

/// The icon of a board module everywhere in the lobby: its picture in the frame of its grade, with marks for equipped
/// and new. It names its module by uid, so it shows whatever the record says now.
class IconBoardModule final : public Component {
 public:
  using ClickAction = std::function<void(const std::string& uid)>;

  static ui::Element Describe(float size = 136, bool showCurentLevel = false);

  void SetBoardModule(const std::string& uid);
  void UpdateUI();
  /// A table row only, with no level or marks.
  void SetBoardModule(int index, int grade);
  void CheckIsNew();
  void SetOnClick(ClickAction onClick);
  void OnClick();
  const std::string& GetUid() const { return targetUid; }

  Ref<Image> icon;
  Ref<Node> equipFrame;
  Ref<Node> normal;
  Ref<Node> rare;
  Ref<Node> legend;
  Ref<Node> newIcon;
  Ref<Label> levelText;
  bool showCurentLevel = false;

 private:
  std::string targetUid;
  ClickAction onClickAction;
};

}  // namespace velkaro
