/*
 * Starts a mining week, wiping first because that also resets the season base.
 */
#include "game/model/player/CrystalEventRecord.h"

namespace velkaro {
namespace {

constexpr int kSeasonDays = 7;

}  // namespace

void CrystalEventRecord::Init() {
  *this = {};
  StartSeason(kSeasonDays);
}

}  // namespace velkaro
