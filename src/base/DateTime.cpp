/*
 * Converts between a count of 100 ns ticks since 1 January of year 1 and calendar fields or text.
 * Only the ticks are stored; the year, month, day and weekday are worked out from them on each
 * call. Format and Parse both read their pattern through Walk, so the two agree on what is a
 * symbol and what is literal, and Parse relies on Format for its last check.
 */
#include "base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <span>
#include <stdexcept>

#include "base/Text.h"

namespace velkaro {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;

constexpr std::string_view kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kWeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The defaults stand in for whatever a pattern leaves out: "12:30" parsed with "HH:mm" is half
// past twelve on 1 January of year 1.
struct Fields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;
};

/// A pattern's symbol stands for as many characters as it has.
struct Symbol {
  std::string_view text;
  int Fields::* field;
  std::span<const std::string_view> names;
  // The value that the first name stands for: months count from 1, so March is names[3 - 1], while
  // weekdays count from 0.
  int firstNamed = 0;
};

// The first match wins, so a longer symbol must come before its own prefix: with MM ahead of MMM,
// "MMM" would be read as a month number and a literal M.
constexpr Symbol kSymbols[] = {
    {"yyyy", &Fields::year}, {"MMM", &Fields::month, kMonthNames, 1},
    {"MM", &Fields::month},  {"ddd", &Fields::weekday, kWeekdayNames},
    {"dd", &Fields::day},    {"HH", &Fields::hour},
    {"mm", &Fields::minute}, {"ss", &Fields::second},
};

// A quote mark switches quoting on or off and is not passed on itself, so a pattern cannot produce
// one. Without a closing mark, the rest of the pattern is literal.
void Walk(std::string_view pattern, auto onSymbol, auto onLiteral) {
  bool isQuoted = false;
  while (!pattern.empty()) {
    const auto symbol = std::ranges::find_if(kSymbols, [&](const Symbol& s) { return pattern.starts_with(s.text); });
    const bool isSymbol = !isQuoted && symbol != std::end(kSymbols);
    if (isSymbol) {
      onSymbol(*symbol);
    } else if (pattern.front() == '\'') {
      isQuoted = !isQuoted;
    } else {
      onLiteral(pattern.front());
    }
    pattern.remove_prefix(isSymbol ? symbol->text.size() : 1);
  }
}

chrono::year_month_day CalendarDate(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay); }

// The ranges come first because chrono's year, month and day types are narrower than int. The
// final ok() rejects days that the month lacks, such as 29 February 2025. The weekday is not
// looked at.
bool Exists(const Fields& f) {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  return within(f.year, 1, kLastYear) && within(f.month, 1, 12) && within(f.day, 1, 31) && within(f.hour, 0, 23) &&
         within(f.minute, 0, 59) && within(f.second, 0, 59) && (chrono::year(f.year) / f.month / f.day).ok();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!Exists({year, month, day, hour, minute, second})) {
    throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
  ticks = (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

std::string DateTime::Format(std::string_view pattern) const {
  const Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second(), static_cast<int>(DayOfWeek())};
  std::string text;
  Walk(
      pattern,
      [&](const Symbol& symbol) {
        const int value = fields.*symbol.field;
        text += symbol.names.empty() ? Text::Padded(value, static_cast<int>(symbol.text.size()))
                                     : std::string(symbol.names[value - symbol.firstNamed]);
      },
      [&](char literal) { text += literal; });
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
  Fields f;
  size_t at = 0;
  Walk(
      pattern,
      [&](const Symbol& symbol) {
        // substr throws when it starts past the end, so a text that is too short yields an empty
        // piece here instead.
        const std::string_view piece = text.substr(std::min(at, text.size()), symbol.text.size());
        const auto named = static_cast<int>(std::ranges::find(symbol.names, piece) - symbol.names.begin());
        // A failed number becomes -1 and an unknown month 12 + 1 = 13, both of which Exists turns
        // down. An unknown weekday becomes 7 and is caught by the comparison at the end.
        f.*symbol.field = symbol.names.empty() ? Text::ParseInt(piece).value_or(-1) : named + symbol.firstNamed;
        at += symbol.text.size();
      },
      [&](char) { ++at; });
  if (!Exists(f)) return std::nullopt;

  // Writing it out again checks the literals, the length and the weekday at one stroke.
  const DateTime time(f.year, f.month, f.day, f.hour, f.minute, f.second);
  return time.Format(pattern) == text ? std::optional(time) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day())); }

Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(CalendarDate(ticks)).c_encoding()); }

DateTime DateTime::AddMonths(int count) const {
  // Months are counted from zero so that division splits them: 31 January 2025 plus one month is
  // 2025 * 12 + 0 + 1 = 24301, which gives year 2025 and remainder 1, February, where the day
  // drops to 28.
  const int64_t months = int64_t{Year()} * 12 + Month() - 1 + count;
  if (months / 12 < 1) return MinValue();
  if (months / 12 > kLastYear) return MaxValue();

  const auto year = static_cast<int>(months / 12);
  const auto month = static_cast<int>(months % 12) + 1;
  const auto lastDay = static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
  return DateTime(year, month, std::min(Day(), static_cast<int>(lastDay))) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Ticks and the clamped span are each at most kMaxTicks in size, so the sum cannot overflow
  // before FromTicks limits it to the valid range.
  return FromTicks(ticks + std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks));
}

DateTime DateTime::operator-(TimeSpan span) const {
  return FromTicks(ticks - std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks));
}

}  // namespace velkaro
