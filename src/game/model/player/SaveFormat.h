#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/player/UserData.h"

namespace velkaro {

/// The record as JSON. Members carry the fields' names; enumerations are written as numbers, as keys too.
std::string SerializeUserData(const UserData& record);

/// Throws, saying what is wrong, unless the text is a record. Values out of range are repaired, which needs the tables.
/// A record lacking a part that every save has, or with null where a value belongs, is damaged.
UserData ParseUserData(std::string_view text);

/// How far the record's player has come in the stages, to be compared with another record's; it reads no table.
/// Throws when the text is no record.
std::int64_t SavedProgress(std::string_view text);
/// The same measure of a record in memory, which spares writing and reading it.
std::int64_t RecordProgress(const UserData& record);

}  // namespace velkaro
