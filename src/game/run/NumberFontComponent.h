#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "base/BigNumber.h"
#include "engine/scene/Node.h"

namespace velkaro {

/// Shows the numbers that float up in the world of a run.
class NumberFontComponent final : public Component {
 public:
  /// The planet weapons' style exists only in a run that can have one; elsewhere such a number is skipped.
  void Init();
  void ShowDamage(BigNumber damage, Vec2 position, bool fromPlanetWeapon = false);
  /// The experience that a worker hands in.
  void ShowDiaText(int amount, Vec2 position);

 private:
  /// More than this at once cannot be read, so the oldest makes room.
  static constexpr int kMostOfAStyle = 10;

  struct Stream {
    int count = 0;
    std::array<Ref<Node>, kMostOfAStyle> latest;
  };

  struct Written {
    std::optional<BigNumber> number;
    std::string text;
  };

  void ShowNumber(std::string_view key, Vec2 position, std::string_view text);
  /// A gear's hits mostly do the same damage, so the last few numbers keep their texts.
  const std::string& TextOf(BigNumber damage);

  std::map<std::string_view, Stream> streams;
  std::array<Written, 8> written;
  size_t nextWritten = 0;
  bool hasPlanetWeaponStyle = false;
};

}  // namespace velkaro
