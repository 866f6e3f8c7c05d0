#pragma once

#include <string>
#include <string_view>

#include "game/model/player/UserData.h"

namespace velkaro {

/// The record as JSON. Members carry the fields' names; enumerations are written as numbers, as keys too.
std::string SerializeUserData(const UserData& record);

/// Throws, saying what is wrong, unless the text is a record. Values out of range are repaired, which needs the tables.
UserData ParseUserData(std::string_view text);

}  // namespace velkaro
