#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. None depends on the locale.
namespace velkaro::Text {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
/// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Each malformed byte gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// The whole text, white space around it aside, must be a number that fits. Doubles must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The formats below round the decimal digits that a number stands for (7 of a float, 15 of a double), a half away from
// zero: 2.5 gives "3" and 1.005 gives "1.01", where printf gives "2" and "1.00".

/// Exactly that many decimals: Fixed(1.5, 2) is "1.50".
std::string Fixed(double value, int decimals);
std::string Fixed(float value, int decimals);
/// At most that many decimals: Trimmed(1.5, 2) is "1.5".
std::string Trimmed(double value, int decimals);
std::string Trimmed(float value, int decimals);
/// As many decimals as the digits need: General(0.1f * 3) is "0.3".
std::string General(double value);
std::string General(float value);
/// A whole number with thousands separators: "1,235".
std::string Grouped(double value);
/// At least that many digits: Padded(7, 2) is "07".
std::string Padded(int64_t value, int digits);

/// Every timer of the game: minutes and seconds, "09:05", and the hours before them once it reaches an hour,
/// "01:59:42", or always where asked, "00:09:05". Below zero it reads as zero.
std::string Clock(int64_t seconds, bool withHours = false);

}  // namespace velkaro::Text
