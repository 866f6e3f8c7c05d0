/*
 * Lays out the merge dialog and times the merge itself. Build describes the elements, Dialog turns
 * them into nodes and fills the popup's fields, and only then can AddMergeClip animate those
 * nodes. The clip drives the logic as well as the looks: it calls MergeResult at the flash and
 * MergeFinish at its end, and without that last call the popup would stay locked after a payment.
 */
#include "engine/anim/Animator.h"
#include "game/board/BoardFragment_ModuleList.h"
#include "game/board/BoardMergePopup.h"
#include "game/board/IconBoardModule.h"
#include "game/lobby/HUD_Top.h"
#include "game/lobby/LobbyParts.h"
#include "game/widgets/Confetti.h"
#include "game/widgets/PriceButton.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;
using ui::Element;

// Also the number of modules a merge demands, since the popup compares its selection with the
// number of icons bound here.
constexpr int kSubModules = 3;
constexpr float kMainSize = 150;
constexpr float kSubSize = 100;
// The moment everything meets: the sockets have shrunk to nothing, the main module is at its
// largest, the flash is full and MergeResult runs. Keys and event share this constant so that they
// move together.
constexpr float kChargeSeconds = 1.1f;
/// The result's ribbon stays two seconds, long enough to read, before the list comes back to life.
constexpr float kMergeSeconds = 3.4f;
/// As many cells as the dialog's well has room for.
constexpr int kListColumns = 3;

/// A success bursts in gold; a failure sinks in a violet gloom, so that it is noticed as much.
Element Toast(const char* term, bool isSuccess, Ref<Node>& field) {
  Element toast = isSuccess ? ui::Stack(theme::Rays(theme::kGold, 700).Anchor(anchor::kCenter), theme::Confetti(60),
                                        theme::Ribbon(Term(term), theme::Hue::Gold))
                            : ui::Stack(theme::Glow(theme::kViolet.WithAlpha(0.8f), 760).Anchor(anchor::kCenter),
                                        theme::Ribbon(Term(term), theme::Hue::Violet));
  // Starts hidden; ProceedMerge switches on the toast that fits the outcome and switches off the
  // other.
  return toast.Anchor(anchor::kCenter).At(0, 120).Hidden().Bind(field);
}

/// The three pieces shrink into the main module as it charges; at the flash the result shows, and the ribbon stays a
/// moment before the list comes back to life.
void AddMergeClip(BoardMergePopup& popup, Node& sockets, Node& flash) {
  Node& main = popup.mainModule->node;
  // A key holds a time, a value and, where given, an ease. The sockets go from 1 to 0 at 1.1 s and
  // are back at 1.4 s. MergeResult has emptied them in between, while they were too small to be
  // seen, so the chosen modules seem to have gone into the main one.
  Clip& clip =
      popup.mergeAnimator->AddClip("Merge", kMergeSeconds)
          .Scale(sockets, {{0, 1}, {kChargeSeconds, 0, Ease::InBack}, {kChargeSeconds + 0.3f, 1, Ease::OutBack}})
          .Rotate(main, {{0, 0}, {0.3f, -8}, {0.5f, 8}, {0.7f, -10}, {0.85f, 10}, {1.0f, -6}, {kChargeSeconds, 0}})
          .Scale(main, {{0, 1}, {kChargeSeconds, 1.2f, Ease::InQuad}, {kChargeSeconds + 0.35f, 1, Ease::OutBack}})
          .Fade(flash, {{0, 0}, {kChargeSeconds - 0.1f, 0}, {kChargeSeconds, 1}, {kChargeSeconds + 0.5f, 0}})
          .Event(kChargeSeconds, popup, &BoardMergePopup::MergeResult)
          .AtEnd(popup, &BoardMergePopup::MergeFinish);
  // The clip is made once, before any outcome is known, so both toasts get the same keys and the
  // inactive one stays unseen. The ribbon is held at 0 until 1.1 s, is full size at 1.4 s, stays
  // so until 3.2 s and is gone at 3.4 s.
  for (Node* toast : {&*popup.successToast, &*popup.failToast}) {
    clip.Scale(*toast, {{0, 0},
                        {kChargeSeconds, 0},
                        {kChargeSeconds + 0.3f, 1, Ease::OutBack},
                        {kMergeSeconds - 0.2f, 1},
                        {kMergeSeconds, 0, Ease::InBack}});
  }
  // The failure's ribbon droops as it lands.
  clip.Rotate(*popup.failToast, {{0, 0}, {kChargeSeconds + 0.3f, 0}, {kChargeSeconds + 0.7f, -5, Ease::OutBack}});
}

}  // namespace

void BoardMergePopup::Build(Node& root) {
  auto& popup = root.Add<BoardMergePopup>();

  const Element main = ui::Stack(theme::Glow(theme::kGold.WithAlpha(0.6f), kMainSize * 1.6f).Anchor(anchor::kCenter),
                                 IconBoardModule::Describe(kMainSize, true).Bind(popup.mainModule));
  // Each socket layers a well, a faint plus and a tappable icon. When UpdateUI hides the icon, the
  // plus shows that the place is free. The index runs from 0 to 2 and ends the button's name.
  const Element sockets =
      ui::Row({.gap = 14}, ui::Repeat(kSubModules,
                                      [&popup](int index) {
                                        return ui::Stack(
                                            ui::Image("UI/Well").Size(kSubSize), theme::Icon("Plus", 44).Alpha(0.4f),
                                            theme::Tappable(fmt::format("Btn_Merge_Sub_{}", index),
                                                            IconBoardModule::Describe(kSubSize).Bind(popup.subModules))
                                                .Size(kSubSize));
                                      }))
          .Name("Sockets");
  const Element rate =
      ui::Row({.gap = 8}, theme::Text(Term("Page/Board_Merge_Rate"), Style::CardLabel).Tint(theme::kPlum),
              theme::Text(Style::CardTitle).Tint(theme::kGreen).Bind(popup.successRateText));
  // Three columns instead of the list's usual four, in a fixed height of 300 within which the
  // modules scroll.
  const Element list =
      theme::DarkWell(BoardFragment_ModuleList::Describe(kListColumns).Height(300).FillWidth().Bind(popup.moduleList))
          .FillWidth();
  const Element button = theme::PriceButton("Btn_Board_Merge_Go", Term("Page/Board_Merge"))
                             .Size(300, 116)
                             .OnTap(popup, &BoardMergePopup::OnClickMerge)
                             .Bind(popup.mergeButton);
  // Needed only while building: the clip animates these two nodes, but the popup keeps no field
  // for them.
  Ref<Node> socketRow;
  Ref<Node> flash;
  const Element content =
      ui::Column({.gap = 10}, main, Element(sockets).Bind(socketRow), rate,
                 theme::Text(Term("Page/Board_Merge_Hint"), Style::CardNote).MaxWidth(600), list, button);
  const theme::PopupParts parts = theme::Dialog(root, Term("Page/Board_Merge_Title"), content, {.width = 680});
  // MergeFinish and ProceedMerge work with the dialog's own animator, which exists only once the
  // dialog has been built.
  popup.mergeAnimator = parts.animator;
  // The flash joins the window after the content and before the toasts, so it whitens the content
  // while the ribbon stays readable above it. It starts at alpha 0 and is seen only through the
  // clip.
  theme::Glow(kWhite, 900).Anchor(anchor::kCenter).Alpha(0).Bind(flash).AddTo(parts.window);
  Toast("Page/Board_Merge_Success", true, popup.successToast).AddTo(parts.window);
  Toast("Page/Board_Merge_Fail", false, popup.failToast).AddTo(parts.window);
  // Goes on the root rather than in the window, so it is not part of the dialog's layout.
  lobby::SafePanel().Add(HUD_Top::Describe().Bind(popup.topHUD)).AddTo(root);
  // Must stay last, since it dereferences the main module, both toasts, the sockets and the flash,
  // all bound by the steps above.
  AddMergeClip(popup, *socketRow, *flash);
}

namespace {

const Template kBoardMergePopup{"PopupBoardMerge", BoardMergePopup::Build};

}  // namespace
}  // namespace velkaro
