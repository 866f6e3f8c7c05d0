#include "game/lobby/GuideQuestView.h"

#include "game/lobby/GuideQuestItem.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/QuestData.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/Language.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

}  // namespace

ui::Element GuideQuestView::Describe() {
  return ui::Widget<GuideQuestView>([](GuideQuestView& view) {
    // Narrow enough to leave the planet's heading clear in every language, the galaxy's line above it too. The badge of
    // a finished quest hangs beside the top corner, past the red dot, where three lines of words cannot reach. The dot
    // sits on the corner itself, since a first line that runs to the banner's edge reaches in under a dot set inside
    // it.
    const auto face = ui::Row({.gap = 8, .justify = Align::Start}, ui::Image().Size(60).Bind(view.contentsIcon),
                              theme::Text(Style::Small)
                                  .FontSize(22)
                                  .MaxWidth(168)
                                  .Wrap()
                                  .AlignText(TextAlign::Left)
                                  .Flex()
                                  .Bind(view.titleText));
    return theme::Tappable("Btn_GuideQuestView", theme::Pill(face).Size(256, 80).Padding(10, 4).Add(
                                                     theme::Badge(Term("Popup/Quest_Done"), theme::Hue::Green)
                                                         .FontSize(22)
                                                         .Anchor(anchor::kTopRight, anchor::kLeft)
                                                         .At(24, -8)
                                                         .Hidden()
                                                         .Bind(view.clearObj)))
        .Add(theme::RedDot().At(0, 0).Hidden().Bind(view.redDot))
        .OnTap(view, &GuideQuestView::OnClickQuest)
        .Name("GuideQuestView");
  });
}

void GuideQuestView::OnEnable() { UpdateUI(); }

void GuideQuestView::Start() {
  node.Add<LanguageRefresh>(Bind(*this, &GuideQuestView::UpdateUI));
  Every(
      1,
      [this] {
        if (node.IsActive()) UpdateUI();
      },
      TimeBase::Real);
}

void GuideQuestView::UpdateUI() {
  UserDataSystem& player = GameRoot::UDS();
  const QuestRecord& record = player.GetUD().GuideQuestRecord;
  if (record.IsAllClear()) return;
  const QuestData& quest = player.GetCurrentGuideQuestData();
  contentsIcon->sprite = Art(fmt::format("Contents/Q_{}", quest.type));
  const std::string progress =
      record.Index == quest.index ? GuideQuestProgress(quest, record) : fmt::format("{0}/{0}", quest.count);
  titleText->SetText(fmt::format("{}  <color=#F87C00>({})</color>", GuideQuestDescription(quest), progress));
  const bool available = player.GuideQuestRewardAvailable();
  clearObj->SetActive(available);
  redDot->SetActive(available);
}

void GuideQuestView::OnClickQuest() { PopupManager::Instance().ShowGuideQuestPopup(); }

void GuideQuestIconChecker::Start() {
  Every(
      1,
      [this] {
        if (node.IsActive()) Check();
      },
      TimeBase::Real);
}

void GuideQuestIconChecker::Check() {
  if (redDot) redDot->SetActive(GameRoot::UDS().GuideQuestRewardAvailable());
}

const Template kGuideQuestView{"GuideQuestView", [](Node& root) { GuideQuestView::Describe().Into(root); }};

}  // namespace velkaro
