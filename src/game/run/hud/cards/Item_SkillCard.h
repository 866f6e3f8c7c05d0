#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"

namespace velkaro {

class Button;
class DynamicImage;
class GearGradeStar;
class Image;
class Label;
struct SkillData;

/// One skill card. It stays hidden until it is given a row.
class Item_SkillCard final : public Component {
 public:
  using SelectAction = std::function<void(const SkillData&)>;

  static constexpr float kWidth = 660;
  static constexpr float kHeight = 178;
  static constexpr float kPadding = 16;
  static constexpr float kPictureSize = 140;
  /// Where a pointer's tip rests on the card, from its middle: a little below the middle of its picture, so that the
  /// pointer covers no words and stays within the card.
  static constexpr Vec2 kPointerTip{-kWidth / 2 + kPadding + kPictureSize / 2, -24};

  /// Its button is "Btn_Card_<slot>".
  static ui::Element Make(int slot);
  /// What the skill does, with its value filled in.
  static std::string DescriptionOf(const SkillData& data);

  /// Without an action it is only for show.
  void SetData(const SkillData& data, SelectAction action = {});
  /// Null before `SetData`.
  const SkillData* GetSkillData() const { return skillData; }

  void ShowRecommend() { recommend->SetActive(true); }
  /// From now on a tap lights it up.
  void EnableFx() { isFxActivated = true; }
  void HideSelectEffect() { selectEffect->SetActive(false); }
  void DisableButton();
  void EnableButton();
  /// Greys it out while another card must be picked. `SetData` brightens it again.
  void SetDimmed(bool dimmed);
  /// Shakes it with a buzz: the answer to a tap on a card that cannot be picked now.
  void Refuse();

 private:
  ui::Element Describe(int slot);
  void UpdateUI();
  bool IsSpecialSkill() const;
  bool AddsNewGear() const;
  void OnClickSkillCard();

  Ref<Button> button;
  Ref<Image> bg;
  Ref<Image> tile;
  Ref<DynamicImage> icon;
  Ref<Label> skillNameText;
  Ref<Label> skillDescText;
  Ref<GearGradeStar> gradeStar;
  Ref<Node> selectEffect;
  Ref<Node> recommend;
  Ref<Node> newBadge;
  Ref<Node> hotBadge;
  Ref<Node> specialBadge;
  const SkillData* skillData = nullptr;
  SelectAction selectAction;
  Tween refusal;
  bool isFxActivated = false;
};

}  // namespace velkaro
