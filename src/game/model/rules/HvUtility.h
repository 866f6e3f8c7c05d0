#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace velkaro {

class Button;
class Node;

/// General-purpose conversions and picks that know nothing of the game.
namespace Halvorn::HvUtility {

/// Where the main camera shows a point of the world, in canvas space.
Vec2 worldToUISpace(Vec2 worldPosition);
/// The same point as a local position under an interface node.
Vec2 worldToLocalUISpace(const Node& parent, Vec2 worldPosition);
/// Whether a press at that pixel of the window would land on the interface.
bool IsPointerOverUIObject(Vec2 touchPosition);

DateTime ConvertFromUnixTimestamp(double timestamp, bool local);
/// Whole seconds, of a date in UTC.
double ConvertToUnixTimestamp(DateTime date);

/// The time of day in UTC, followed by a random digit.
std::int64_t GetUUID();

/// 123456 gives "123.4k". Whole numbers are shortened from six digits on, doubles from five.
std::string CalculateMoneyToString(std::int64_t value);
std::string CalculateMoneyToString(double value);

/// These do nothing when there is no node or button.
void SetActiveCheck(Node* node, bool value);
void SetInterActiveCheck(Button* button, bool value);

/// 1, 2 or 3, by the band of percentages that the value falls in; 1 beyond them.
int PickGrade(int randomValue, int percent1, int percent2, int percent3);
/// Up to `count` different values in random order, from `min` to `max` inclusive.
std::vector<int> GetRandListExceptDuplication(int min, int max, int count);
/// Up to `count` of the values, in random order.
std::vector<int> GetRandListExceptDuplication(std::vector<int> values, int count);

/// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> TryParseHtmlColor(std::string_view text);
/// `symbol` says that the code has its "#". White when it is no colour.
Color ConvertColorHexToRGB(std::string_view code, bool symbol);

/// Degrees anticlockwise from straight up, 0 to 360.
float GetAngle(Vec2 from, Vec2 to);
/// Where the lines ab and cd meet; (10000, 10000) when they are parallel.
Vec2 CrossCheck2DVector(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

}  // namespace Halvorn::HvUtility

namespace Halvorn::EnumerableExtension {

template <class Range>
auto Shuffle(const Range& source) {
  std::vector elements(std::begin(source), std::end(source));
  Random::Shared().Shuffle(elements);
  return elements;
}

/// Up to `count` of the elements, in random order.
template <class Range>
auto PickRandom(const Range& source, int count) {
  auto elements = Shuffle(source);
  if (count < std::ssize(elements)) elements.erase(elements.begin() + std::max(count, 0), elements.end());
  return elements;
}

/// Throws when there is nothing to pick.
template <class Range>
auto PickRandom(const Range& source) {
  return PickRandom(source, 1).at(0);
}

}  // namespace Halvorn::EnumerableExtension
}  // namespace velkaro
