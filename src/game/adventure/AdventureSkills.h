#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

struct SpaceShipLevelData;

/// The text of a ship skill, with its value as a percentage.
std::string SkillText(const SpaceShipLevelData& data, bool everyValue);

/// The badge of a ship skill: gold for a new slot, and a lock until the ship reaches its level.
class Adventure_SpaceShipSkillIcon final : public Component {
 public:
  Ref<Image> normalBg;
  Ref<Image> uniqueBg;
  Ref<Image> skillIcon;
  Ref<Node> lockIcon;

  void SetData(const SpaceShipLevelData& data);
  void SetEnable(bool enable);
};

/// The station's summary of the ship's next skill.
class Adventure_SpaceShipSkillView final : public Component {
 public:
  Ref<Adventure_SpaceShipSkillIcon> planetWeponSkillIcon;
  Ref<Label> skillLevelText;
  Ref<Label> skillDescText;

  void UpdateUI();
  void SetData(const SpaceShipLevelData& data);
  void OnClickInfo();

 private:
  void OnEnable() override { UpdateUI(); }
};

/// One ship level in the list of skills.
class Adventure_SpaceShipSkillListItem final : public Component {
 public:
  Ref<Image> levelIcon;
  Ref<Label> questLevelText;
  Ref<Label> skillDescText;
  Ref<Adventure_SpaceShipSkillIcon> skillIcon;
  Ref<Node> glowEffect;

  void SetData(const SpaceShipLevelData& questData);
  void UpdateUI();

 private:
  const SpaceShipLevelData* data = nullptr;
};

/// Every skill the ship's levels bring, with how far the ship has come.
class AdventureSkillListPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  Ref<Node> listItemContainer;
  Ref<Slider> questProgress;
  Ref<Node> questObj;
  Ref<Node> buffListObj;
  Ref<Label> enableBuffCountText;
  /// The level of the ship that brings the next skill.
  Ref<Label> nextLevelText;

  void UpdateUI(bool scrollAnim);

 private:
  void Start() override;
};

}  // namespace velkaro
