/*
 * Draws one bonus line of the digger info: grade shield, description with its value, and a shade
 * with a lock while the bonus doesn't count yet. Two SetData overloads accept the two option enums
 * and reduce them to a name, a number format and an optional growing option. Show then combines
 * these with the player's own record of the digger.
 */
#include "game/diggers/DiggerOptionListItem.h"

#include "base/Text.h"
#include "game/diggers/DiggerLook.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/widgets/GradeIcon.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

/// The lock's width and its gap from the end, less the row's gap.
constexpr float kLockRoom = 46;

}  // namespace

ui::Element DiggerOptionListItem::Describe() {
  return ui::Widget<DiggerOptionListItem>([](DiggerOptionListItem& line) {
    // Laid over the whole line and half transparent, so a locked bonus can still be read.
    const ui::Element shade = ui::Image("UI/Well")
                                  .Fill()
                                  .Tint(Color::Hex(0x6b5a8e, 0.55f))
                                  .Add(theme::Icon("Lock", 36).Anchor(anchor::kRight).At(-14, 0))
                                  .Hidden()
                                  .Bind(line.lockBgObj);
    // A long description shrinks to the line's height rather than spill into the next line.
    const ui::Element body =
        ui::Row({.gap = 12, .justify = Align::Start}, diggers::GradeBadge(52).Bind(line.unlockGradeIcon),
                theme::Text(theme::Style::CardBody)
                    .FontSize(26)
                    .AlignText(TextAlign::Left)
                    .Flex()
                    .FillHeight()
                    .Bind(line.descText),
                // The shade's lock keeps its end of the line.
                ui::Stack().Width(kLockRoom).Hidden().Bind(line.lockRoom));
    return ui::Stack(theme::Well(body).FillWidth().FillHeight(), shade).FillWidth().Height(66);
  });
}

// This enum is already the type the balancing lookup takes, so a growing bonus passes its own
// option on.
void DiggerOptionListItem::SetData(int diggerIndex, int unlockGrade, E_DiggerOptionType optionType, float value,
                                   bool isUpgradeble) {
  const bool isWorker =
      optionType == E_DiggerOptionType::Worker_Speed_Up || optionType == E_DiggerOptionType::Worker_Exp_Up;
  Show(diggerIndex, unlockGrade, EnumName(optionType), value, isWorker,
       isUpgradeble ? std::optional(optionType) : std::nullopt);
}

void DiggerOptionListItem::SetData(int diggerIndex, int unlockGrade, E_SkillType optionType, float value,
                                   bool isUpgradeble) {
  const bool isWorker = optionType == E_SkillType::Worker_Speed_Up || optionType == E_SkillType::Worker_Exp_Up;
  std::optional<E_DiggerOptionType> growing;
  // E_SkillType can't be used for the balancing lookup, so the growth is taken from the digger's
  // own option_d. The table is read only when the line can grow.
  if (isUpgradeble) growing = DiggerData::DiggerDataMap.at(diggerIndex).option_d;
  Show(diggerIndex, unlockGrade, EnumName(optionType), value, isWorker, growing);
}

void DiggerOptionListItem::Show(int diggerIndex, int unlockGrade, std::string_view optionName, float value,
                                bool isWorkerOption, std::optional<E_DiggerOptionType> growingOption) {
  unlockGradeIcon->SetGrade(unlockGrade);
  // Values are fractions: 0.034 becomes 3.4, printed as "3.4" for worker bonuses and rounded to
  // "3" for the rest.
  const double percent = static_cast<double>(value) * 100;
  std::string text = Text::ReplaceAll(Term(fmt::format("Desc/Digger_{}", optionName)), "{0}",
                                      isWorkerOption ? fmt::format("{:.1f}", percent) : fmt::format("{:.0f}", percent));

  // A digger without a record counts as not recruited.
  const DiggerRecord* digger = GameRoot::UDS().GetDigger(diggerIndex);
  const bool isUnlocked = digger && digger->IsUnlock;
  // The grade is read only for a recruited digger, so a null record is never touched. With
  // unlockGrade 2, grade 1 is shaded and grade 2 is not.
  lockBgObj->SetActive(!isUnlocked || digger->Grade < unlockGrade);
  // Follows the shade, so the text gives up width only while the lock is there.
  lockRoom->SetActive(lockBgObj->IsActiveSelf());
  // Depends on recruitment and not on grade, so a line that is still shaded can show its gain too.
  // A gain of zero adds nothing.
  if (isUnlocked && growingOption) {
    const float gain = Balancing::GetDiggerOptionValueByLevel(digger->Level, *growingOption);
    if (gain > 0) text += fmt::format("  <color=#258400>(+{})</color>", ToPercent(gain));
  }
  descText->SetText(text);
}

}  // namespace velkaro
