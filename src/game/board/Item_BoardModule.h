#pragma once

#include "game/widgets/RecycleScrollView.h"

namespace velkaro {

class IconBoardModule;

/// A cell of the module list: the module's icon with its level.
class Item_BoardModule final : public RecyclableScrollSlot<std::string> {
 public:
  static ui::Element Describe();

  float Width() const override { return 152; }
  float Height() const override { return 184; }
  void UpdateSlot(const std::string& uid, std::function<void(const std::string&)> onClick) override;
  void OnClick();
  const std::string& GetUid() const { return moduleUid; }

  Ref<Label> levelText;
  Ref<IconBoardModule> iconBoardModule;

 private:
  std::string moduleUid;
  std::function<void(const std::string&)> onClickAction;
};

}  // namespace velkaro
