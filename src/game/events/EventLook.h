// What the one-time event's screens share: the season's theme and the texts of time left.
#pragma once

#include <string>

#include "base/DateTime.h"
#include "engine/math/Color.h"
#include "engine/ui/Element.h"
#include "game/model/enums/Enums.h"

namespace velkaro {

struct EventOneTimeRecord;

/// An odd season is the arcade tower, an even one the balloon ride down: each has its own keys, colours and music.
struct EventTheme {
  bool isOdd = true;

  static EventTheme Of(const EventOneTimeRecord& season);
  /// Of the running season; the tower when there is none.
  static EventTheme Current();

  const char* PageKey() const { return isOdd ? "PageOneTimeEvent_ArcadeX" : "PageOneTimeEvent_Down"; }
  const char* PassKey() const { return isOdd ? "PopupOneTimeEvent_Upgrade" : "PopupOneTimeEvent_Upgrade_Down"; }
  const char* RankingKey() const { return isOdd ? "PopupOneTimeEvent_Ranking" : "PopupOneTimeEvent_Ranking_Down"; }
  E_GameMode Mode() const { return isOdd ? E_GameMode::Event_A : E_GameMode::Event_B; }
  E_ItemType Ticket() const { return isOdd ? E_ItemType::OneTime_Ticket_A : E_ItemType::OneTime_Ticket_B; }
  std::string Music() const { return isOdd ? "bgm_onetime_a" : "bgm_onetime_b"; }
  /// "Event/A_..." or "Event/B_...".
  std::string Art(std::string_view name) const;

  /// The page's sky, from its top down.
  Color SkyTop() const;
  Color SkyBottom() const;
  /// The theme's bright colour, for titles and the player's own row.
  Color Accent() const;
};

namespace event {

/// "Common/Common_D_H" with a day or more left, else "Common/Common_H_M"; each number in two digits.
std::string DaysHoursLeft(TimeSpan left);
/// The largest unit only: "Common/Common_D", "Common/Common_H" or "Common/Common_M".
std::string LargestUnitLeft(TimeSpan left);
/// A device preference of today's game date, such as "is_enter_onetime_2026_1_5".
std::string TodayKey(std::string_view prefix);
/// A text that players wrote, such as a nickname, to be shown exactly as it reads: no `<` in it can open a tag of the
/// text renderer's, so none can colour or resize what follows.
std::string AsTyped(std::string_view text);
/// "1" once the player has chosen a nickname, which every event report carries.
std::string NameParam();

/// The whole screen behind an event page: the theme's sky, with its scenery.
ui::Element Scenery(const EventTheme& theme);
/// The same, handing over the scenery's picture, which a page may move.
ui::Element Scenery(const EventTheme& theme, Ref<Node>& back);

}  // namespace event
}  // namespace velkaro
