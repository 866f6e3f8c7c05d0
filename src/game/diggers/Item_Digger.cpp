/*
 * Draws one digger's card from its table row and the player's data, and tells when that drawing is
 * out of date. SetData has to come first, since UpdateUI, IsStale and OnClick all go through the
 * stored row. UpdateUI also notes the copies and the unlock state it has drawn, and IsStale
 * compares these with the player's current ones. After the info popup closes, the card redraws
 * itself and then lets its owner react.
 */
#include "game/diggers/Item_Digger.h"

#include "base/Text.h"
#include "engine/ui/Slider.h"
#include "game/diggers/DiggerInfoPopup.h"
#include "game/diggers/DiggerLook.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/GradeIcon.h"
#include "game/widgets/Theme.h"

namespace velkaro {

namespace {

using theme::Style;

constexpr Vec2 kCardSize{156, 226};
constexpr float kPortrait = 118;

}  // namespace

ui::Element Item_Digger::Describe() {
  // Marks that depend on the player start hidden, while the lock starts visible; UpdateUI then
  // shows what applies.
  return ui::Widget<Item_Digger>([](Item_Digger& card) {
    const auto small = [] { return theme::Text(Style::Small).FontSize(22); };
    const ui::Element portrait =
        ui::Stack(theme::Tile(theme::Grade::Rare, {}, kPortrait + 14).Bind(card.tile),
                  theme::Bob(ui::Image().Size(kPortrait).Bind(card.diggerIcon), 3, 2.2f),
                  diggers::EquipFrame(kPortrait + 22).Hidden().Bind(card.equipFrame),
                  diggers::GradeBadge(48).Anchor(anchor::kBottomLeft).At(-6, -6).Hidden().Bind(card.grade),
                  theme::Icon("Lock", 34).Anchor(anchor::kBottomLeft).At(-2, -2).Bind(card.gradeLock),
                  diggers::LimitedMark().Anchor(anchor::kTopLeft).At(-8, 8).Hidden().Bind(card.limitedIcon),
                  theme::Bob(ui::Image("UI/Icon_Up").Size(40).Tint(theme::kGreen), 5, 0.8f)
                      .Anchor(anchor::kBottomRight)
                      .At(6, -4)
                      .Hidden()
                      .Bind(card.upgradeArrow),
                  theme::RedDot().Hidden().Bind(card.redDot));
    // The bar is bound twice, as the slider to fill and as the node to hide, so switching
    // lvInfoObj off takes the bar and its text away together.
    const ui::Element progress = theme::Bar(theme::Hue::Gold)
                                     .Size(146, 32)
                                     .Add(small().Bind(card.levelText))
                                     .Bind(card.levelProgress)
                                     .Bind(card.lvInfoObj);
    const ui::Element notHeld = theme::Pill(small().Tint(theme::kLilac).Do([](Node& text) {
                                  text.Get<Label>().SetText(Term("Common/Common_Notheld"));
                                }))
                                    .Size(146, 32)
                                    .Padding(6, 0)
                                    .Hidden()
                                    .Bind(card.noHaveObj);
    // The progress bar and the "not held" pill share one place in the stack, and UpdateUI shows
    // exactly one of them.
    const ui::Element face =
        // Every card keeps room for a name of two lines, so that the portraits of a row stand level.
        ui::Column({.gap = 2}, portrait, small().Wrap().Size(150, 52).Bind(card.nameText),
                   ui::Stack(progress, notHeld));
    return theme::Tappable("Item_Digger", face).Size(kCardSize.x, kCardSize.y).OnTap(card, &Item_Digger::OnClick);
  });
}

void Item_Digger::SetData(const DiggerData& data, Action cb) {
  // Only the address is kept, so the row must outlive the card and must not move in memory.
  diggerData = &data;
  updateCb = std::move(cb);
  node.name = fmt::format("Item_Digger_{}", data.digger_type);
  UpdateUI();
}

void Item_Digger::UpdateUI() {
  const DiggerData& row = *diggerData;
  UserDataSystem& player = GameRoot::UDS();
  const DiggerRecord* digger = player.GetDigger(row.index);
  const int copies = player.GetDiggerCount(row.digger_type);

  limitedIcon->SetActive(!row.is_in_gacha_pool);
  diggerIcon->sprite = AtlasManager::Instance().GetDiggerSprite(row.digger_type);
  nameText->SetText(Term(fmt::format("Name/Digger_{}", row.digger_type)));

  const bool isUnlocked = digger && digger->IsUnlock;
  // These two must be noted on each redraw, or IsStale would keep reporting a change that is
  // already on screen.
  shownCopies = copies;
  shownUnlocked = isUnlocked;
  // A recruited digger is measured against its next step, any other against the price of
  // recruiting it. With 30 copies and a cost of 120 the text reads "30/120" and the bar stands at
  // 0.25; with 180 copies the ratio of 1.5 is cut to a full bar.
  const int cost =
      isUnlocked ? Balancing::GetDiggerCostWhatEver(digger->Grade, digger->Level).ToInt() : Const::DIGGER_SUMMON_COST;
  const bool isAffordable = copies >= cost;
  levelText->SetText(fmt::format("{}/{}", Text::Grouped(copies), Text::Grouped(cost)));
  levelProgress->SetValue(std::min(1.0f, static_cast<float>(copies) / static_cast<float>(cost)));
  redDot->SetActive(isAffordable);
  tile->node.grey = diggerIcon->node.grey = !isUnlocked;
  // The record may be null for a locked digger, so its grade is read only when unlocked and the
  // tile falls back to grade 0.
  tile->sprite = diggers::GradeTile(isUnlocked ? digger->Grade : 0);

  if (isUnlocked) {
    lvInfoObj->SetActive(true);
    noHaveObj->SetActive(false);
    upgradeArrow->SetActive(isAffordable);
    gradeLock->SetActive(false);
    grade->node.SetActive(true);
    grade->SetGrade(digger->Grade);
    equipFrame->SetActive(digger->IsEquip);
  } else {
    // Copies may come before the first draw, from an event or a package: the digger is found, and may be ready.
    const bool isFound = digger || copies > 0;
    // No record and no copies shows the pill; no record but 5 copies shows the bar at 5.
    noHaveObj->SetActive(!isFound);
    lvInfoObj->SetActive(isFound);
  }
}

// A change of grade or of being equipped does not count by itself; only copies and the unlock
// state are compared.
bool Item_Digger::IsStale() const {
  UserDataSystem& player = GameRoot::UDS();
  return player.GetDiggerCount(diggerData->digger_type) != shownCopies ||
         player.IsDiggerUnlocked(diggerData->index) != shownUnlocked;
}

void Item_Digger::OnClick() {
  Attempt("Item_Digger::OnClick", [this] {
    auto& popup = PopupManager::Instance().Add<DiggerInfoPopup>("PopupDiggerInfo");
    popup.SetData(*diggerData);
    popup.SetOnWillCloseListener(Bind(*this, [this] {
      // The card is brought up to date before the callback, which may sort the whole grid. A card
      // given an empty callback just redraws.
      UpdateUI();
      if (updateCb) updateCb();
    }));
  });
}

}  // namespace velkaro
