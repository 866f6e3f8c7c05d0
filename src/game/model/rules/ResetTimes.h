// Days, weeks and months of the game turn at 09:00 on the game clock.
#pragma once

#include "base/DateTime.h"
#include "game/model/enums/ItemEnums.h"

namespace velkaro::Const {

constexpr bool IsPeriodic(E_ResetType type) { return type >= E_ResetType::Daily && type <= E_ResetType::Monthly; }

/// The first daily reset after `date`; 09:00 sharp already belongs to the new day.
DateTime GetNextResetTime(DateTime date);
DateTime GetNextMonday(DateTime date);
/// Always in the following month, even early on the 1st.
DateTime GetNextMonth(DateTime date);
/// For Never, the current time.
DateTime GetNextResetTime(E_ResetType resetType, DateTime date);
DateTime GetNextResetTime(E_ResetType resetType = E_ResetType::Daily);

/// Whether a stamp counts as done in the current period: up to and including the first reset after it. An unset
/// stamp never does, nor does any for Never.
bool IsAlreadyDo(E_ResetType resetType, DateTime time);
bool IsAlreadyDoToday(DateTime time);
bool IsAlreadyDoThisWeek(DateTime time);
bool IsAlreadyDoThisMonth(DateTime time);

}  // namespace velkaro::Const
