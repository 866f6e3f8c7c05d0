/*
 * Builds the cheat panel from a table: groups of commands become titled grids of buttons inside a
 * scrolling dialog. Each button hands its number to `OnClickCheat` on the popup that the builder
 * adds to the root, so the table holds only words and numbers, and what a command does lies in the
 * popup. Whether a run is going is read once, while the panel is built, and settles the order of
 * the groups.
 */
#include "game/cheats/CheatButton.h"
#include "game/cheats/XXX_ManagerPopup.h"
#include "game/run/GameManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

struct Command {
  // Goes unchanged to `OnClickCheat` and into the button's node name, so 301 gives
  // "Btn_Cheat_301"; a repeated number would give two buttons the same name and the same effect.
  int number;
  const char* label;
};

struct Group {
  const char* title;
  /// Gold: for a running game only.
  bool inRun;
  std::vector<Command> commands;
};

/// The panel's words are the developers' own and are not translated: the shipped game has no panel.
const Group kGroups[] = {
    {"Progress", false, {{0, "Level -1"}, {1, "Level +1"}, {9, "Stage 7-7"}, {301, "Mining ready"}}},
    {"Items",
     false,
     {{2, "Coins +10K"},
      {10, "Keys +3"},
      {16, "Warps +1K"},
      {17, "Crystals +1K"},
      {27, "Skip tickets"},
      {30, "All modules"}}},
    {"Clock and events",
     false,
     {{20, "Day -1"},
      {21, "Day +1"},
      {18, "Event tickets"},
      {19, "Event entries"},
      {22, "Season 1"},
      {23, "Season 2"},
      {32, "Crystal event"}}},
    {"Ads and shop",
     false,
     {{24, "Test ad"},
      {25, "Purchases reset"},
      {26, "Ad prices"},
      {28, "Ignore skip"},
      {29, "Skip pack"},
      {31, "Price x0.2"}}},
    {"Run", true, {{3, "Machine Gun"}, {4, "Drone"},          {5, "Bouncer"},        {6, "Missile"},
                   {7, "Saw"},         {11, "Robots"},        {12, "Dynamite"},      {13, "Dice"},
                   {14, "Pang"},       {15, "Plasma"},        {8, "Worker"},         {101, "Gun up A"},
                   {102, "Gun up B"},  {103, "Drone up A"},   {104, "Drone up B"},   {105, "Ball up A"},
                   {106, "Ball up B"}, {107, "Missile up A"}, {108, "Missile up B"}, {109, "Saw up A"},
                   {110, "Saw up B"},  {111, "Skill 34"},     {112, "Skill 35"},     {201, "Fever"},
                   {202, "Clear"},     {203, "Fail"}}},
    {"Adventure",
     false,
     {{1001, "Reset"},
      {1002, "Energy"},
      {1003, "Planets"},
      {1004, "Bosses"},
      {1005, "Boss here"},
      {1006, "Warps +100"},
      {1007, "Space -1"},
      {1008, "Space +1"},
      {1009, "Pass reset"},
      {1010, "Pass +500"}}},
};

ui::Element CommandButton(XXX_ManagerPopup& popup, const Command& command, bool inRun) {
  return theme::Button(fmt::format("Btn_Cheat_{}", command.number), theme::Text(command.label, Style::Small),
                       inRun ? theme::Hue::Gold : theme::Hue::Violet)
      .Size(168, 72)
      .OnTap(popup, [&popup, number = command.number] { popup.OnClickCheat(number); });
}

void BuildCheatPopup(Node& root) {
  auto& popup = root.Add<XXX_ManagerPopup>();
  // In a run, the run's own commands come first, within reach without scrolling.
  const bool inRun = GameManager::GetInstance() != nullptr;
  std::vector<const Group*> order;
  // Two passes keep the table's order within each half: the first takes the groups whose `inRun`
  // equals the current state, the second takes the rest. In a run that gives Run, then Progress to
  // Adventure; outside one, Run moves to the end, behind Adventure.
  for (const bool first : {true, false}) {
    for (const Group& group : kGroups) {
      if ((group.inRun == inRun) == first) order.push_back(&group);
    }
  }
  ui::Elements groups;
  for (const Group* at : order) {
    const Group& group = *at;
    groups.push_back(theme::Text(group.title, Style::CardLabel).AlignText(TextAlign::Left).FillWidth());
    // Three buttons of 168 with two gaps of 8 take 520 of the dialog's 640. The 26 commands of Run
    // make nine rows, the last with two buttons.
    groups.push_back(ui::Grid({.gap = 8, .columns = 3}, ui::Each(group.commands, [&](const Command& command) {
                                return CommandButton(popup, command, group.inRun);
                              })));
  }
  theme::Dialog(root, "Cheats",
                ui::Column({.gap = 12}, theme::Text(Style::CardNote).Bind(popup.currentTime),
                           ui::Scroll(ui::Column({.gap = 10}, groups)).MaxHeight(860)),
                {.width = 640});
}

const Template kCheatPopup{"XXX_PopupCheat", BuildCheatPopup};

}  // namespace
}  // namespace velkaro
