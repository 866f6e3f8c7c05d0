/*
 * Draws one skill card and passes a tap on it to its owner. Make yields the widget, hidden at
 * first; SetData stores the row and the action and shows the card, and UpdateUI derives the frame,
 * texts and badges from the row and the current run. The owner then controls dimming, refusal, the
 * button and the select effect. The card keeps only a pointer to its row, so the row must outlive
 * its use here.
 */
#include "game/run/hud/cards/Item_SkillCard.h"

#include "base/Text.h"
#include "engine/assets/Art.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/run/hud/Celebration.h"
#include "game/run/hud/cards/SkillDraw.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/DynamicImage.h"
#include "game/widgets/GearGradeStar.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Hue;
using theme::Style;
using ui::Element;

constexpr Color kDimmed{0.5f, 0.5f, 0.58f, 1};

Element CornerBadge(std::string_view term, Hue hue) {
  return theme::Pulse(theme::Badge(Term(term), hue).FontSize(28).MinSize(104, 0))
      .Anchor(anchor::kTopRight, anchor::kRight)
      .At(-14, -4)
      .Hidden();
}

Element SelectEffect() {
  return ui::Stack(ui::Image("UI/Frame").Fill(-8).Tint(theme::kGold).DetailScale(1.5f),
                   ui::Image("UI/Rounded").Name("Flash").Fill(3), Confetti())
      .Fill()
      .Hidden()
      .Do([](Node& effect) {
        // The clip runs on real time, not on the game's clock. The flash fades from 0.9 to nothing
        // in the first 0.35 seconds, and at 0.7 the whole effect deactivates itself, ready for the
        // next tap.
        effect.Add<Animator>(TimeBase::Real)
            .AddClip("Select", 0.7f)
            .Fade(*effect.Find("Flash"), {{0, 0.9f}, {0.35f, 0, Ease::OutQuad}})
            .DeactivateAtEnd(effect)
            .AsDefault();
      });
}

}  // namespace

Element Item_SkillCard::Make(int slot) {
  return ui::Widget<Item_SkillCard>([slot](Item_SkillCard& card) { return card.Describe(slot); });
}

Element Item_SkillCard::Describe(int slot) {
  // The mark takes its own room at the end of the stars' row, under the words, so that no language's words run
  // beneath it; it is no taller than the stars.
  const Element best =
      theme::Sway(ui::Row({.gap = 4}, ui::Image("UI/Hud/Thumb").Size(42),
                          theme::Badge(Term("Hud/Card_Best"), Hue::Green).FontSize(24).MinSize(130, 0)),
                  3)
          .Name("Recommend")
          .Hidden()
          .Bind(recommend);
  const Element words = ui::Column(
      {.gap = 0, .align = Align::Start}, theme::Text(Style::CardTitle).Bind(skillNameText),
      theme::Text(Style::CardNote).FontSize(28).AlignText(TextAlign::Left).MaxHeight(60).Bind(skillDescText),
      ui::Row({.gap = 12}, theme::GearStars(38).Bind(gradeStar), ui::Spacer(), best).FillWidth().Margin({0, 4, 0, 0}));
  const Element picture =
      theme::Tile(theme::Grade::Rare, ui::Image().Size(118).With<DynamicImage>().Bind(icon), kPictureSize).Bind(tile);
  const Element face = ui::Image("UI/Card")
                           .Bind(bg)
                           .Padding({kPadding, 8, 20, 16})
                           .Add(ui::Row({.gap = 20}, picture, Element(words).Flex()).FillWidth())
                           .Add(SelectEffect().Bind(selectEffect))
                           .Add(CornerBadge("Hud/Card_New", Hue::Red).Bind(newBadge))
                           .Add(CornerBadge("Hud/Card_Hot", Hue::Red).Bind(hotBadge))
                           .Add(CornerBadge("Hud/Card_Special", Hue::Violet).Bind(specialBadge));
  return theme::Tappable(fmt::format("Btn_Card_{}", slot), face)
      .Size(kWidth, kHeight)
      .Hidden()
      .OnTap(*this, &Item_SkillCard::OnClickSkillCard)
      .Bind(button);
}

std::string Item_SkillCard::DescriptionOf(const SkillData& data) {
  // The value is multiplied by 100 and written without decimals, so 0.25 fills the text with 25.
  return Term("Desc/" + EnumName(data.skill_type), Text::Fixed(GetValue(data) * 100, 0));
}

void Item_SkillCard::SetData(const SkillData& data, SelectAction action) {
  skillData = &data;
  selectAction = std::move(action);
  // The button follows the new action, so a card that is filled again loses any earlier lock, and
  // one without an action cannot be tapped. UpdateUI has to come after the row is stored, because
  // it reads skillData.
  button->SetInteractable(static_cast<bool>(selectAction));
  SetDimmed(false);
  node.SetActive(true);
  UpdateUI();
}

void Item_SkillCard::DisableButton() { button->SetInteractable(false); }

void Item_SkillCard::EnableButton() { button->SetInteractable(true); }

void Item_SkillCard::SetDimmed(bool dimmed) { node.tint = dimmed ? kDimmed : kWhite; }

void Item_SkillCard::Refuse() {
  // A shake still running is finished first, so that quick taps do not start the next one from a
  // shifted position and leave the button out of place.
  refusal.Complete();
  refusal = tween::Shake(button->node, {16, 0}, 0.4f).Unscaled();
  SoundManager::Instance().PlaySfx("sfx_error", 0.6f);
}

bool Item_SkillCard::IsSpecialSkill() const { return SkillDraw::IsUpgrade(*skillData); }

bool Item_SkillCard::AddsNewGear() const {
  const E_SkillType type = skillData->skill_type;
  // These two add skills never count as new gear, whatever their level. Any other needs "_Add" in
  // its enum name and level 0 in this run, so at level 1 it is shown as an ordinary card.
  if (type == E_SkillType::MachineGun_Add || type == E_SkillType::Worker_Add) return false;
  return Text::Contains(EnumName(type), "_Add") && GameRoot::Run().GetSkillLevel(type) == 0;
}

void Item_SkillCard::UpdateUI() {
  const bool isSpecial = IsSpecialSkill();
  const bool isNew = AddsNewGear();
  const bool isDungeon = GameRoot::Instance().currGameMode == E_GameMode::Dungeon_A;
  const std::string name = Term("Name/" + EnumName(skillData->skill_type));

  bg->sprite = Art(isSpecial ? "UI/Card_Gold" : "UI/Card");
  // A special upgrade takes precedence over new gear in the choice of tile.
  tile->sprite = Art(isSpecial ? "UI/Tile_Epic" : isNew ? "UI/Tile_Uncommon" : "UI/Tile_Rare");
  icon->SetImage(E_AtlasType::Skill, skillData->skill_type);
  skillNameText->SetText(name);
  skillDescText->SetText(isNew ? Term("Desc/Get_New_Gear", name) : DescriptionOf(*skillData));
  // The badges share one corner. New and hot exclude each other: outside Dungeon_A any new gear is
  // marked new, while inside it only a new saw gets a badge, the hot one.
  newBadge->SetActive(isNew && !isDungeon);
  hotBadge->SetActive(isNew && isDungeon && skillData->gear_type == E_GearType::Saw);
  specialBadge->SetActive(isSpecial);
  gradeStar->node.SetActive(skillData->gear_type != E_GearType::None);
  // The count is read from the run at this moment. A card filled after its skill has been granted
  // can therefore show a different grade than the same row did when it was offered.
  gradeStar->SetNextGrade(GameRoot::Run().GetGearUpgradeCount(skillData->gear_type), true);
}

void Item_SkillCard::OnClickSkillCard() {
  // The effect is switched on before the action runs, so an action that calls HideSelectEffect has
  // the last word.
  if (isFxActivated) selectEffect->SetActive(true);
  if (selectAction) selectAction(*skillData);
}

}  // namespace velkaro
