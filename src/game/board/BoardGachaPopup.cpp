/*
 * Builds the draw reveal and plays it. SetGachaResult fills the icons and starts ShowPullAnim, a
 * tween sequence on unscaled time. Its last callback, or a tap that lands earlier in OnClickSkip,
 * ends in RevealDone, which does its work only once; after that the same tap handler closes the
 * popup. Icons, results and glows are matched by position, so the order in which Build binds them
 * matters.
 */
#include "game/board/BoardGachaPopup.h"

#include "engine/tween/Tween.h"
#include "game/board/IconBoardModule.h"
#include "game/model/rules/Rules.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Confetti.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// This many grid places are built, and a longer result shows only its first ten modules.
constexpr int kMostResults = 10;
constexpr float kShakeSeconds = 0.8f;
constexpr float kFlySeconds = 0.3f;
// With the flight a module takes 0.3 + 0.14 = 0.44 s, so ten of them need about 4.4 s after the
// crate's 0.95 s.
constexpr float kBetweenModules = 0.14f;

void Sfx(const char* name, float ratio = 1) { SoundManager::Instance().PlaySfx(name, ratio); }

// Takes the key of a row in the module table, as the draw result holds it, not a position in that
// result.
int GradeOf(int index) { return BoardModuleData::BoardModuleDataMap.at(index).grade; }

}  // namespace

void BoardGachaPopup::Awake() {
  // Set ahead of the base Awake, so that the base code already finds it off.
  needCaptureBackground = false;
  RootPopup::Awake();
}

// Entry i belongs to gachaResult[i], which the reveal and the glows rely on. One result uses the
// large icon alone; any other count uses the grid, so an empty result gives an empty list.
std::vector<Node*> BoardGachaPopup::ShownIcons() const {
  if (gachaResult.size() == 1) return {&itemPull1->node};
  std::vector<Node*> icons;
  for (int i = 0; i < std::ssize(gachaResult) && i < std::ssize(itemsPull10); ++i)
    icons.push_back(&itemsPull10[i]->node);
  return icons;
}

void BoardGachaPopup::SetGachaResult(std::vector<int> result) {
  gachaResult = std::move(result);
  if (gachaResult.size() == 1) {
    itemPull1->SetBoardModule(gachaResult[0], GradeOf(gachaResult[0]));
  } else {
    for (int i = 0; i < std::ssize(gachaResult) && i < std::ssize(itemsPull10); ++i) {
      itemsPull10[i]->SetBoardModule(gachaResult[i], GradeOf(gachaResult[i]));
    }
  }
  // Comes last, because the reveal reads the grades from gachaResult and uncovers icons that must
  // already show their modules.
  ShowPullAnim();
}

void BoardGachaPopup::ShowPullAnim() {
  const std::vector<Node*> icons = ShownIcons();
  // The crate rattles, bursts, and the modules fly out one after another.
  reveal = tween::Sequence(node).Unscaled();
  reveal.Call([] { Sfx("sfx_crate_shake"); })
      .Then(tween::PunchRotation(*crate, 14, kShakeSeconds, 14))
      .With(tween::Scale(*crate, 1.12f, kShakeSeconds).Eased(Ease::InQuad))
      .Call([] { Sfx("sfx_crate_open"); })
      .Then(tween::Scale(*crate, 0.1f, 0.15f).Eased(Ease::InBack))
      .Call([crate = Ref(crate)] { crate->SetActive(false); });
  // Gathered while the sequence is being put together, so the closing callback copies the final
  // value. Grades 1, 1 and 3 set it on the third pass, and the fanfare sounds once, after the last
  // module.
  bool hasRare = false;
  for (int i = 0; i < std::ssize(icons); ++i) {
    const bool isRare = GradeOf(gachaResult[i]) > 1;
    hasRare |= isRare;
    // The icon is switched on only when its turn comes. It then shrinks from 1.7 times its size to
    // 1 in 0.3 s, while the fade is over in half that time.
    reveal
        .Call([isRare, icon = icons[i]] {
          icon->SetActive(true);
          Sfx(isRare ? "sfx_warp_rare" : "sfx_warp_drop", 0.8f);
        })
        .Then(tween::Scale(*icons[i], 1, kFlySeconds).From(1.7f).Eased(Ease::OutBack))
        .With(tween::Fade(*icons[i], 1, kFlySeconds / 2).From(0.0f))
        .Wait(kBetweenModules);
  }
  reveal.Call(Bind(*this, [this, hasRare] {
    if (hasRare) Sfx("sfx_slotmachine_jackpot_win", 0.8f);
    RevealDone();
  }));
}

void BoardGachaPopup::OnClickSkip() {
  // The close hint leads here too, and by the time it shows this line has become the way out.
  if (isRevealed) return OnClickClose();
  // The sequence is stopped before the end state is set by hand, or it could go on moving the same
  // nodes. An icon caught in flight may be half faded and too large, so activity, scale and alpha
  // are all set. The fanfare belongs to the sequence and is left out on a skip.
  reveal.Kill();
  crate->SetActive(false);
  for (Node* icon : ShownIcons()) {
    icon->SetActive(true);
    icon->SetScale(1);
    icon->tint.a = 1;
  }
  RevealDone();
}

void BoardGachaPopup::RevealDone() {
  // The exchange returns the old value, so a second call leaves here.
  if (std::exchange(isRevealed, true)) return;
  // The first glow is the single icon's, and the ten follow it.
  const int first = gachaResult.size() == 1 ? 0 : 1;
  // For one result the glow is number 0; for ten, icon 0 takes glow 1 and icon 9 takes glow 10.
  for (int i = 0; i < std::ssize(ShownIcons()); ++i) rareGlows.at(first + i)->SetActive(GradeOf(gachaResult[i]) > 1);
  celebration->SetActive(true);
  closeHint->SetActive(true);
}

void BoardGachaPopup::Build(Node& root) {
  auto& popup = root.Add<BoardGachaPopup>();
  // Puts hidden rays behind an icon, 1.9 times as wide: 418 for the single icon of 220.
  const auto withGlow = [&popup](float size, ui::Element icon) {
    return ui::Stack(theme::Rays(theme::kGold, size * 1.9f).Anchor(anchor::kCenter).Hidden().Bind(popup.rareGlows),
                     std::move(icon));
  };
  const ui::Element ten =
      ui::Grid({.gap = 12, .columns = 5}, ui::Repeat(kMostResults, [&](int) {
                 return withGlow(116, IconBoardModule::Describe(116).Hidden().Bind(popup.itemsPull10));
               }));
  const ui::Element one = withGlow(220, IconBoardModule::Describe(220).Hidden().Bind(popup.itemPull1));
  const ui::Element crate =
      ui::Stack(theme::Rays(theme::kViolet, 520).Anchor(anchor::kCenter), ui::Image("UI/Board/Crate").Size(280))
          .Size(280)
          .Bind(popup.crate);
  const ui::Element close =
      theme::Tappable(
          "Btn_Close",
          theme::Pulse(theme::Pill(theme::Text(Term("Common/Tap_To_Close")).Tint(theme::kLilac)).Height(56)))
          .OnTap(popup, &BoardGachaPopup::OnClickSkip)
          .Height(72)
          .Hidden()
          .Bind(popup.closeHint);
  // The single icon stands ahead of the ten in the stack, the order in which RevealDone expects
  // their glows.
  const ui::Element body =
      ui::Column({.gap = 26}, theme::Text(Term("Page/Board_Draw_Title"), Style::Huge).Tint(theme::kGold),
                 ui::Stack(crate, one, ten, theme::Confetti(60).Hidden().Bind(popup.celebration)).MinSize(680, 300),
                 ui::Stack(close).Height(72));
  const theme::PopupParts parts = theme::Overlay(root, body, {.dim = 0.9f});
  theme::TapBehind(parts, "Btn_Skip", Bind(popup, &BoardGachaPopup::OnClickSkip));
}

const Template kBoardGachaPopup{"PageGacha_Board", BoardGachaPopup::Build};

}  // namespace velkaro
