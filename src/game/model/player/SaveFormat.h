#pragma once

#include <string>
#include <string_view>

#include "game/model/player/UserData.h"

namespace velkaro {

/// The record as JSON. Members carry the fields' names; enumerations are written as numbers, as keys too.
std::string SerializeUserData(const UserData& record);

/// Throws, saying what is wrong, unless the text is a record that the loaded tables can make sense of.
UserData ParseUserData(std::string_view text);

}  // namespace velkaro
