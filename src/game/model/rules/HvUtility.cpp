/*
 * Converts points, dates, amounts of money and colours, and makes random picks and plane geometry.
 * The functions keep no state of their own, but some ask the main camera, the window, the clock or
 * the shared random source.
 */
#include "game/model/rules/HvUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/HitList.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace velkaro::Halvorn::HvUtility {
namespace {

constexpr std::string_view NumberChar = "kmbt";

std::string ShortenDigits(const std::string& digits, int shortenFrom) {
  const int length = static_cast<int>(digits.size());
  if (length < shortenFrom) return digits;
  // The unit changes only once three digits would stand before it, so 12345678 stays in thousands
  // as "12,345.6k" and 123456789 becomes "123.4m". The clamp keeps longer numbers on the last
  // unit.
  const int unit = std::clamp<int>((length - 6) / 3, 0, NumberChar.size() - 1);
  const int cut = length - 3 * (unit + 1);
  std::string text = digits.substr(0, cut);
  if (cut > 3) text.insert(cut - 3, ",");
  // The one decimal is cut, not rounded, and a zero is left out: 199999 gives "199.9k" and 123056
  // gives "123k".
  if (digits[cut] != '0') text += {'.', digits[cut]};
  return text + NumberChar[unit];
}

}  // namespace

Vec2 worldToUISpace(Vec2 worldPosition) { return Camera::Main().WorldToCanvas(worldPosition); }

Vec2 worldToLocalUISpace(const Node& parent, Vec2 worldPosition) {
  return parent.World().Inverse().Point(worldToUISpace(worldPosition));
}

bool IsPointerOverUIObject(Vec2 touchPosition) {
  return HitList().TargetAt(Screen::WindowToCanvas(touchPosition)) != nullptr;
}

DateTime ConvertFromUnixTimestamp(double timestamp, bool local) {
  const DateTime utc = DateTime::UnixEpoch().AddSeconds(timestamp);
  return local ? Platform::Get().GetClock().ToLocal(utc) : utc;
}

double ConvertToUnixTimestamp(DateTime date) { return std::floor((date - DateTime::UnixEpoch()).TotalSeconds()); }

std::int64_t GetUUID() {
  const std::int64_t ticks = Platform::Get().GetClock().UtcNow().TimeOfDay().Ticks();
  // Dropping the part below a millisecond and multiplying by ten leaves the last place free for
  // the random digit.
  return (ticks - ticks % TimeSpan::kTicksPerMillisecond) * 10 + Random::Range(0, 10);
}

std::string CalculateMoneyToString(std::int64_t value) { return ShortenDigits(std::to_string(value), 6); }
// Rounding down first stops the formatter from rounding up: 999.7 gives "999".
std::string CalculateMoneyToString(double value) { return ShortenDigits(fmt::format("{:.0f}", std::floor(value)), 5); }

void SetActiveCheck(Node* node, bool value) {
  if (node) node->SetActive(value);
}

void SetInterActiveCheck(Button* button, bool value) {
  if (button) button->SetInteractable(value);
}

// The percentages are widths of bands laid end to end. With 10, 20 and 30, values below 10 give 1,
// 10 to 29 give 2, 30 to 59 give 3, and 60 or more give 1 again.
int PickGrade(int randomValue, int percent1, int percent2, int percent3) {
  if (randomValue < percent1) return 1;
  if (randomValue < percent1 + percent2) return 2;
  return randomValue < percent1 + percent2 + percent3 ? 3 : 1;
}

std::vector<int> GetRandListExceptDuplication(int min, int max, int count) {
  // A maximum below the minimum gives an empty list instead of a negative size.
  std::vector<int> values(std::max(max - min + 1, 0));
  std::iota(values.begin(), values.end(), min);
  return GetRandListExceptDuplication(std::move(values), count);
}

std::vector<int> GetRandListExceptDuplication(std::vector<int> values, int count) {
  return EnumerableExtension::PickRandom(values, count);
}

std::optional<Color> TryParseHtmlColor(std::string_view text) {
  if (text.size() != 4 && text.size() != 5) return Color::Parse(text);
  // The short forms double each digit after the first character, so "#1AF" is parsed as "#11AAFF".
  std::string longForm(1, text.front());
  for (char digit : text.substr(1)) longForm.append(2, digit);
  return Color::Parse(longForm);
}

Color ConvertColorHexToRGB(std::string_view code, bool symbol) {
  return TryParseHtmlColor((symbol ? "" : "#") + std::string(code)).value_or(kWhite);
}

float GetAngle(Vec2 from, Vec2 to) {
  // Passing x before y, with x negated, puts zero at straight up and turns anticlockwise: a target
  // to the left gives 90, one to the right -90, which becomes 270.
  const float degrees = std::atan2(from.x - to.x, to.y - from.y) * 180 / std::numbers::pi_v<float>;
  return degrees < 0 ? degrees + 360 : degrees;
}

Vec2 CrossCheck2DVector(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
  const float denominator = cross(b - a, d - c);
  if (denominator == 0) return {10'000, 10'000};
  // The quotient is how far along ab the crossing lies. It is not limited to 0 to 1, so the point
  // may fall outside both segments.
  return a + (b - a) * (cross(c - a, d - c) / denominator);
}

}  // namespace velkaro::Halvorn::HvUtility
