/*
 * Shows the results of a warp as a timed sequence and lets a tap cut it short. `Build` lays out
 * ten hidden cells, `SetGachaResult` fills as many as there are pulls and queues their entrances,
 * and both the end of the sequence and a skip lead to `RevealDone`. From then on the same tap that
 * skipped closes the popup. The icons, names and cells are parallel lists: one index means one
 * tile in all three.
 */
#include "game/diggers/DiggerGachaPopup.h"

#include "engine/tween/Tween.h"
#include "engine/ui/TextCheck.h"
#include "game/model/rules/Rules.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Confetti.h"
#include "game/widgets/IconDigger.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr int kMostResults = 10;
// With these times a digger takes 0.28 + 0.16 = 0.44 seconds, so ten of them after the charge end
// at 0.9 + 4.4 = 5.3 seconds.
constexpr float kChargeSeconds = 0.9f;
constexpr float kDropSeconds = 0.28f;
constexpr float kBetweenDrops = 0.16f;
constexpr float kTileSize = 116;
/// A name may take a little more than its tile.
constexpr float kCellWidth = kTileSize + 10;
constexpr float kNameHeight = 52;
constexpr int kColumns = 5;
constexpr float kCellGap = 4;
constexpr Insets kWellRoom = Insets::Sides(8, 14);
// A cell is 116 + 52 = 168 high, so at 1.7 it reaches (285.6 - 168) / 2 = 58.8 past its own top
// and bottom.
constexpr float kSingleScale = 1.7f;
constexpr float kSingleRoom = 180;

void Sfx(const char* name, float ratio = 1) { SoundManager::Instance().PlaySfx(name, ratio); }

}  // namespace

void DiggerGachaPopup::Awake() {
  needCaptureBackground = false;
  RootPopup::Awake();
}

void DiggerGachaPopup::SetGachaResult(const std::vector<DiggerPull>& result) {
  // Pulls beyond the ten cells are not shown; cells beyond the pulls stay hidden.
  shownCount = std::min<int>(std::ssize(result), std::ssize(iconItems));
  bool hasBigHaul = false;
  for (int i = 0; i < shownCount; ++i) {
    const DiggerData& row = DiggerData::DiggerDataMap.at(result[i].diggerIndex);
    IconDigger& icon = *iconItems[i];
    icon.SetDigger(row.digger_type, result[i].count);
    icon.icon->SetClickable(false);
    nameTexts[i]->SetText(Term(fmt::format("Name/Digger_{}", row.digger_type)));
    hasBigHaul |= icon.IsShowEffect();
  }

  // The portal charges, then the diggers drop out one by one, and a big haul ends in a fanfare.
  reveal = tween::Sequence(node).Unscaled();
  reveal.Call([] { Sfx("sfx_warp_charge"); })
      .Then(tween::Scale(*portal, 1, kChargeSeconds).From(0.2f).Eased(Ease::OutBack))
      .With(tween::RotateBy(*portal, -540, kChargeSeconds).Eased(Ease::InOutQuad));
  // A single digger takes the stage alone.
  const float size = shownCount == 1 ? kSingleScale : 1;
  for (int i = 0; i < shownCount; ++i) {
    Node& icon = *cells[i];
    // Each cell is switched on only as its turn comes, then shrinks from 1.6 times its final size:
    // 1.6 to 1 in a haul, 2.72 to 1.7 for a single digger. The fade takes half as long, so the
    // digger is solid before it lands.
    reveal
        .Call([big = iconItems[i]->IsShowEffect(), &icon] {
          icon.SetActive(true);
          Sfx(big ? "sfx_warp_rare" : "sfx_warp_drop", 0.8f);
        })
        .Then(tween::Scale(icon, size, kDropSeconds).From(size * 1.6f).Eased(Ease::OutBack))
        .With(tween::Fade(icon, 1, kDropSeconds / 2).From(0.0f))
        .Wait(kBetweenDrops);
  }
  reveal.Call(Bind(*this, [this, hasBigHaul] {
    if (hasBigHaul) Sfx("sfx_slotmachine_jackpot_win", 0.8f);
    RevealDone();
  }));
}

void DiggerGachaPopup::ShowEffect() {
  for (int i = 0; i < shownCount; ++i) {
    if (iconItems[i]->IsShowEffect()) iconItems[i]->ShowEffect();
  }
}

void DiggerGachaPopup::OnClickSkip() {
  if (isRevealed) return OnClickClose();
  // The sequence is stopped first, or it would go on moving the nodes that are put in their end
  // state below.
  reveal.Kill();
  portal->SetScale(1);
  for (int i = 0; i < shownCount; ++i) {
    cells[i]->SetActive(true);
    cells[i]->SetScale(shownCount == 1 ? kSingleScale : 1);
    cells[i]->tint.a = 1;
  }
  // The stopped sequence no longer makes its own last call, so the end is announced here, without
  // the jackpot sound.
  RevealDone();
}

void DiggerGachaPopup::RevealDone() {
  if (isRevealed) return;
  isRevealed = true;
  ShowEffect();
  celebration->SetActive(true);
  closeHint->SetActive(true);
}

void DiggerGachaPopup::Build(Node& root) {
  auto& popup = root.Add<DiggerGachaPopup>();
  const auto tile = [&popup](int) {
    return ui::Column({.gap = 0}, theme::DiggerTile(kTileSize).Bind(popup.iconItems),
                      theme::Text(Style::Small).FontSize(22).Wrap().Size(kCellWidth, kNameHeight).Bind(popup.nameTexts))
        .Hidden()
        .Bind(popup.cells);
  };
  const ui::Element portal = ui::Stack(theme::Rays(theme::kBlue, 560).Anchor(anchor::kCenter),
                                       theme::Spin(ui::Image("UI/Digger/Portal").Size(300), 4))
                                 .Size(300)
                                 .Bind(popup.portal);
  const ui::Element results = ui::Grid({.gap = kCellGap, .columns = kColumns}, ui::Repeat(kMostResults, tile));
  // The results stand on a well of their own, as big for one digger as for ten, that hides the crew behind: its
  // names would otherwise read between the rows.
  constexpr int kRows = (kMostResults + kColumns - 1) / kColumns;
  // Ten results in five columns need (10 + 4) / 5 = 2 rows. Without the insets the well is 5 * 126
  // + 4 * 4 = 646 wide and 2 * 168 + 4 = 340 high.
  const Vec2 well{kColumns * kCellWidth + (kColumns - 1) * kCellGap + kWellRoom.left + kWellRoom.right,
                  kRows * (kTileSize + kNameHeight) + (kRows - 1) * kCellGap + kWellRoom.top + kWellRoom.bottom};
  // Hidden until `RevealDone`, so by the time it can be tapped `OnClickSkip` closes the popup.
  const ui::Element close =
      theme::Tappable(
          "Btn_Close",
          theme::Pulse(theme::Pill(theme::Text(Term("Common/Tap_To_Close")).Tint(theme::kLilac)).Height(56)))
          .OnTap(popup, &DiggerGachaPopup::OnClickSkip)
          .Height(72)
          .Hidden()
          .Bind(popup.closeHint);
  const ui::Element body =
      ui::Column({.gap = 30}, theme::Text(Term("Page/Digger_Warp_Title"), Style::Huge).Tint(theme::kGold), portal,
                 theme::DarkWell(ui::Stack(results, theme::Confetti(60).Hidden().Bind(popup.celebration)))
                     .Padding(kWellRoom)
                     .MinSize(well.x, well.y)
                     .With<CoverMark>(),
                 // Room above the hint for the name of a single digger, which is shown bigger and reaches below its
                 // cell by a third of the cell's height.
                 ui::Stack(ui::Element(close).Anchor(anchor::kBottom)).Height(kSingleRoom));
  const theme::PopupParts parts = theme::Overlay(root, body, {.dim = 0.9f});
  theme::TapBehind(parts, "Btn_Skip", Bind(popup, &DiggerGachaPopup::OnClickSkip));
}

const Template kDiggerGachaPopup{"PageGacha", DiggerGachaPopup::Build};

}  // namespace velkaro
