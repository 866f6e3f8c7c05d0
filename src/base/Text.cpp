/*
 * Works on text as bytes: replacing, splitting, trimming, changing case, and converting to and
 * from UTF-8, Base64 and numbers. No function keeps state between calls. Malformed UTF-8 still
 * decodes, with replacement characters in place of the bad bytes, while malformed Base64 or
 * numbers give no value at all.
 */
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace velkaro::Text {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kReplacementCharacter = 0xFFFD;

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& c : result) {
    // Only the 26 ASCII letters match. Bytes of longer UTF-8 characters lie outside the range and
    // pass unchanged.
    if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
  }
  return result;
}

/// Removes the first character from the text, or only its first byte when it is malformed.
char32_t TakeCharacter(std::string_view& text) {
  // Indexed by length in bytes. A smaller value was encoded with more bytes than it needs: C0 AF
  // would give 0x2F, below 0x80, and is refused.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: none for ASCII, two to four for a longer character, and
  // exactly one for a continuation byte that has no lead.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  // The lead goes before any check, so a failure still consumes one byte and DecodeUtf8's loop
  // ends. The bytes after it are then read afresh.
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

  char32_t character = lead & (0x7F >> length);
  for (const char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (next & 0x3F);
  }
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kSmallestOfLength[length] || character > 0x10FFFF || isSurrogate) return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return character;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so "+5" loses it. "+-5" keeps it and is therefore refused
  // rather than read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text, so "12px" fails, as do an empty text and a value out of
  // range. from_chars accepts "inf" and "nan", which the last test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever, so it skips the loop and the text comes back
  // unchanged. Replacements are not searched again, so "a" can become "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  // Unlike in ReplaceAll, an empty `from` matches at the start, which puts `to` in front of the
  // text.
  if (const size_t at = result.find(from); at != std::string::npos) result.replace(at, from.size(), to);
  return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  // What follows the last separator is a piece even when empty: "a,,b" gives "a", "" and "b", and
  // an empty text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // The result points into the caller's characters and must not outlive them.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += TakeCharacter(text);
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string result;
  for (const char32_t c : text) {
    // Counts the continuation bytes, each of which carries six bits. U+AC00 needs two and becomes
    // EA B0 80.
    const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    result += static_cast<char>(kLeadBits[following] | c >> 6 * following);
    for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return result;
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  uint32_t pending = 0;
  int bits = 0;
  for (const unsigned char byte : bytes) {
    pending = pending << 8 | byte;
    // Bits already written stay in `pending`; the mask hides them until they are shifted out at
    // the top.
    for (bits += 8; bits >= 6; bits -= 6) text += kBase64Digits[pending >> (bits - 6) & 63];
  }
  // Leftover bits are filled with zeros on the right. The single byte 0x4D gives 19 and then 01
  // widened to 010000, or 16: "TQ", padded to "TQ==".
  if (bits > 0) text += kBase64Digits[pending << (6 - bits) & 63];
  text.append((4 - text.size() % 4) % 4, '=');
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two padding signs are removed. One that remains is not among the digits, so it fails
  // below.
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);

  std::string bytes;
  uint32_t pending = 0;
  int bits = 0;
  for (const char c : text) {
    const size_t digit = kBase64Digits.find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    pending = pending << 6 | static_cast<uint32_t>(digit);
    // Bits short of a full byte at the end are dropped: "TQ" carries 12 bits and yields one byte.
    for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(pending >> (bits - 8));
  }
  return bytes;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace velkaro::Text
