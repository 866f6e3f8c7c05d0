/*
 * Gives a record whose UUID is zero a new one.
 */
#include "game/model/player/UserData.h"

#include "game/model/rules/Const.h"

namespace velkaro {

void UserData::CheckAddedData() {
  if (UUID == 0) UUID = Const::GetUUID();
}

}  // namespace velkaro
