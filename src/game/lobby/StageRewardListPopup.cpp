/*
 * Shows what a level's chest holds and lets the player claim it once the chest is waiting.
 * ShowStageRewardListPopup opens the popup and fills it through SetStageInfo. A claim is booked
 * and saved first; the chest then opens for show, and OpenThenReward waits for it, closes this
 * popup and presents the rewards in another. That wait runs apart from the popup and has to cope
 * with its being closed meanwhile.
 */
#include "game/lobby/StageRewardListPopup.h"

#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/IconContents.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr const char* kKey = "PopupStageRewardList";
// Limits just the tiles of this popup. With three items the third is not listed, but the reward
// popup shows whatever Claim returned.
constexpr size_t kMostItemsListed = 2;

void AskForReview() { PopupManager::Instance().Add("PopupReview", E_PopupType::DoNotClose, {}); }

const Template kStageRewardList{kKey, StageRewardListPopup::Build};

}  // namespace

void PopupManager::ShowStageRewardListPopup(int stage, int stageLevel, Action closeAction) {
  Attempt(kKey, [&] {
    auto& popup = Add<StageRewardListPopup>(kKey);
    // The caller's action runs when the popup is about to close, whether or not anything was
    // claimed.
    popup.SetOnWillCloseListener(std::move(closeAction));
    popup.SetStageInfo(stage, stageLevel);
  });
}

void StageRewardListPopup::Build(Node& root) {
  auto& popup = root.Add<StageRewardListPopup>();
  // Binds the row that takes the tiles. The second section is bound as a whole too, so that
  // ListContents can hide it together with its heading.
  const auto section = [](const char* term, Ref<Node>& tiles) {
    return theme::DarkWell(
               ui::Column({.gap = 10}, theme::Text(Term(term), theme::Style::Muted), ui::Row({.gap = 14}).Bind(tiles)))
        .FillWidth();
  };
  const auto content =
      ui::Column({.gap = 18}, ChestView::Describe(190).Margin({0, 24, 0, 0}).Bind(popup.chest),
                 section("Popup/StageReward_Items", popup.normalRewardContents),
                 section("Popup/StageReward_Opens", popup.specialRewardContents).Bind(popup.specialRewardContainer),
                 theme::Text(theme::Style::Muted).Bind(popup.hintText),
                 theme::Button("Btn_Claim", Term("Popup/StageReward_Claim"))
                     .Width(300)
                     .Add(theme::RedDot().Bind(popup.getRewardRedDot))
                     .OnTap(popup, &StageRewardListPopup::OnClickGetReward)
                     .Bind(popup.getRewardButton));
  const theme::PopupParts parts = theme::Dialog(root, "", content, {.dark = true});
  popup.titleText = parts.title;
  popup.closeButton = parts.closeButton;
  // Over everything while the chest opens: a tap there brings the rewards at once.
  ui::Solid(kClear)
      .Name("TapToSkip")
      .Fill()
      .OnTap(popup, &StageRewardListPopup::SkipOpening)
      .Bind(popup.tapToSkip)
      .AddTo(root)
      .SetActive(false);
}

// Meant for one call on a new popup, since ListItems and ListContents add tiles without removing
// earlier ones. The claim button and its red dot are on only while the chest is waiting.
void StageRewardListPopup::SetStageInfo(int stage, int stageLevel) {
  target = {stage, stageLevel};
  const std::string levelName = fmt::format("{}-{}", stage, stageLevel);
  titleText->SetText(Term("Popup/StageReward_Title", levelName));
  hintText->SetText(Term("Popup/StageReward_Hint", levelName));
  hintText->node.SetActive(!target.IsCleared());
  chest->Show(target);
  ListItems();
  ListContents();
  getRewardButton->SetInteractable(target.IsWaiting());
  getRewardRedDot->SetActive(target.IsWaiting());
}

void StageRewardListPopup::ListItems() {
  const auto addTile = [this]() -> IconItem& { return theme::ItemTile().AddTo(*normalRewardContents).Get<IconItem>(); };
  const std::vector<ItemAmount> items = target.Items();
  for (size_t i = 0; i < std::min(items.size(), kMostItemsListed); ++i)
    addTile().SetItem(items[i].type, items[i].amount);
  // The last level of the last stage may have no items of its own; the reward for the next galaxy
  // is then listed in their place.
  if (items.empty() && target.stage == Const::MAX_STAGE && target.level == Const::MAX_STAGE_LEVEL) {
    addTile().SetItem(Const::NEXT_GALAXY_REWARD_IDX);
  }
}

void StageRewardListPopup::ListContents() {
  const std::vector<E_ContentsOpenType> contents = target.Contents();
  // Once the chest is claimed the section is hidden, even though its tiles are still made below.
  specialRewardContainer->SetActive(!contents.empty() && !target.IsClaimed());
  for (const E_ContentsOpenType type : contents) {
    Ref<IconItem> tile;
    Ref<IconContents> kind;
    const auto picture = ui::Stack(theme::ItemTile(112).Do(theme::TapThrough).Bind(tile),
                                   theme::ContentsIcon(48).Anchor(anchor::kTopLeft).At(-10, 10).Bind(kind));
    ui::Column({.gap = 4}, picture, theme::Text(Term(fmt::format("Name/Contents_{}", type)), theme::Style::Small))
        .AddTo(*specialRewardContents);
    // Both references are filled when the column is added to its parent above, so these calls must
    // come after it.
    tile->SetContentsOpen(type);
    kind->SetContentsOpen(type);
  }
}

// Claiming and saving come before any animation, so closing the popup halfway cannot cost the
// player the items. The test at the top turns away a tap on a chest that is not waiting.
void StageRewardListPopup::OnClickGetReward() {
  if (!target.IsWaiting()) return;
  const std::vector<ItemAmount> items = target.Claim();
  GameRoot::UDS().Save(true);
  getRewardButton->SetInteractable(false);
  getRewardRedDot->SetActive(false);
  // The dialog may have come without a close button. Hiding it leaves the layer switched on next
  // to take taps while the chest opens.
  if (closeButton) closeButton->SetActive(false);
  tapToSkip->SetActive(true);
  chest->Open();
  // Not awaited, so the click returns while the chest is still opening. The last argument is true
  // for level 1-2 alone.
  OpenThenReward(*this, items, target.stage == 1 && target.level == 2);
}

// Just sets a flag; the wait in OpenThenReward sees it and ends early.
void StageRewardListPopup::SkipOpening() { isOpeningSkipped = true; }

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references to the caller's locals would dangle.
Task<> StageRewardListPopup::OpenThenReward(Ref<StageRewardListPopup> popup, std::vector<ItemAmount> items,
                                            bool asksForReview) {
  // The chest is already claimed, so the rewards come even if the popup is closed while it opens: then at once.
  co_await UntilOrTimeout([popup] { return !popup || popup->IsClosing() || popup->isOpeningSkipped; },
                          ChestView::kOpeningSeconds);
  // Skipped if the popup is gone or already closing, so it is not closed twice. It comes before
  // the reward popup is opened, which leaves that one on its own.
  if (popup && !popup->IsClosing()) popup->OnClickClose();
  RewardRecievePopup& rewards = PopupManager::Instance().ShowRewardPopup();
  for (const auto& [type, amount] : items) rewards.AddReward(type, amount);
  // The review popup waits until the player closes the rewards, so the two do not overlap.
  if (asksForReview) rewards.SetOnWillCloseListener(AskForReview);
}

}  // namespace velkaro
