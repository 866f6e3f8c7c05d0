/*
 * Builds seeds and byte strings from the random bits that a subclass supplies.
 */
#pragma once

#include <cstdint>
#include <string>

namespace velkaro {

/// Unpredictable bits, for seeds and identifiers.
class Entropy {
 public:
  virtual ~Entropy() = default;

  virtual uint64_t NextBits() = 0;

  // Keeps the low 32 bits, so a seed may be negative.
  int FreshSeed() { return static_cast<int>(NextBits()); }

  std::string Bytes(size_t count) {
    std::string bytes(count, '\0');
    // Each byte takes a draw of its own and keeps its low 8 bits.
    for (char& byte : bytes) byte = static_cast<char>(NextBits());
    return bytes;
  }
};

}  // namespace velkaro
