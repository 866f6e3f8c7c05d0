/*
 * Keeps the player's board modules: adding them, finding them by Uid, equipping them to parts,
 * merging and levelling them. The list in userData holds the pieces, and boardModuleAt remembers
 * at which position each Uid was last seen. Parts refer to pieces by Uid, so a piece may move
 * within the list or change its Index without being equipped anew. Merging draws on the stored
 * seeds, while new Uids come from a generator of their own.
 */
#include "base/Random.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/rules/Rules.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr std::string_view kUidAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kUidLength = 8;

constexpr std::array kBoardParts{E_BoardModulePartsType::Machine, E_BoardModulePartsType::Floor,
                                 E_BoardModulePartsType::Weapon_L, E_BoardModulePartsType::Weapon_R};

/// For choices that must neither follow the stored seeds nor disturb the shared generator.
Rng FreshRng() { return Rng(Platform::Get().GetEntropy().FreshSeed()); }

}  // namespace

bool UserDataSystem::HasRoomForBoardModules(int count) const {
  return std::ssize(userData.BoardModuleList) + count <= Const::MAX_BOARD_MODULE_COUNT;
}

void UserDataSystem::AddBoardModule(int moduleIndex) {
  if (!HasRoomForBoardModules(1)) {
    throw std::length_error(fmt::format("The player holds {} board modules already", Const::MAX_BOARD_MODULE_COUNT));
  }
  // A push may move the whole list in memory, so pointers taken earlier from GetBoardModule must
  // not be used after this.
  std::vector<BoardModuleRecord>& list = userData.BoardModuleList;
  list.push_back({.Uid = GenerateUniqueUid(), .Index = moduleIndex, .Level = 1, .IsNew = true});
  boardModuleAt.try_emplace(list.back().Uid, list.size() - 1);
}

std::string UserDataSystem::GenerateUniqueUid() {
  Rng rng = FreshRng();
  std::string uid(kUidLength, ' ');
  // Rolls all letters again until no held piece has the same Uid, as equipping, merging and lookup
  // tell pieces apart by it alone.
  do {
    for (char& letter : uid) letter = kUidAlphabet[rng.Range(0, static_cast<int>(kUidAlphabet.size()))];
  } while (GetBoardModule(uid));
  return uid;
}

// Tries the remembered position first and searches the whole list only when that fails. The
// pointer goes into the list itself, so it lasts only until pieces are added or erased.
BoardModuleRecord* UserDataSystem::GetBoardModule(std::string_view uid) {
  // No module is without one, and an empty part asks every frame of a run.
  if (uid.empty()) return nullptr;
  std::vector<BoardModuleRecord>& list = userData.BoardModuleList;
  if (const auto at = boardModuleAt.find(uid); at != boardModuleAt.end()) {
    // Erasing shifts later pieces forward, so a remembered position is only a hint. With pieces A,
    // B, C and B erased, C is still remembered at 2 while the list has two entries, and both the
    // bound and the Uid must be checked.
    if (at->second < list.size() && list[at->second].Uid == uid) return &list[at->second];
  }
  // The module may have moved, or come since, or be gone.
  BoardModuleRecord* piece = FindBy(list, &BoardModuleRecord::Uid, uid);
  if (piece) {
    // One miss rebuilds every position, so the lookups that follow an erase are quick again. An
    // unknown Uid leaves the index as it was.
    boardModuleAt.clear();
    for (std::size_t i = 0; i < list.size(); ++i) boardModuleAt.try_emplace(list[i].Uid, i);
  }
  return piece;
}

std::string UserDataSystem::GetEquippedBoardModule(E_BoardModulePartsType parts) const {
  return userData.EquippedBoardModule.value_or(parts, "");
}

void UserDataSystem::EquipBoardModule(E_BoardModulePartsType parts, std::string uid) {
  // Taking the piece off its former part first keeps one Uid from filling two parts. Whatever the
  // target part held is simply overwritten.
  UnEquipBoardModule(uid);
  userData.EquippedBoardModule[parts] = std::move(uid);
}

void UserDataSystem::UnEquipBoardModule(std::string_view uid) {
  for (auto& [parts, equipped] : userData.EquippedBoardModule) {
    // The part keeps its entry with an empty Uid, which GetBoardModule answers with null. The
    // search stops at the first match, which is enough as long as EquipBoardModule does the
    // equipping.
    if (parts != E_BoardModulePartsType::None && equipped == uid) return equipped.clear();
  }
}

bool UserDataSystem::IsEquipBoardModule(std::string_view uid) const {
  return std::ranges::any_of(userData.EquippedBoardModule, [&](const auto& entry) {
    return entry.first != E_BoardModulePartsType::None && entry.second == uid;
  });
}

bool UserDataSystem::IsEquipBoardModuleParts(E_BoardModulePartsType parts, const BoardModuleData& data) {
  const BoardModuleRecord* piece = GetBoardModule(GetEquippedBoardModule(parts));
  return piece && piece->Index == data.index;
}

// True when each of the four parts holds the piece that the table lists first for this set and the
// part's type. A part without such a row makes the whole set fail.
bool UserDataSystem::IsBoardModuleSetEffectEnabled(const BoardModuleData& data) {
  return std::ranges::all_of(kBoardParts, [&](E_BoardModulePartsType parts) {
    const BoardModuleData* wanted = BoardModuleData::BoardModuleDataList.Find(
        [&](const BoardModuleData& row) { return row.set == data.set && row.type == ModuleTypeOf(parts); });
    return wanted && IsEquipBoardModuleParts(parts, *wanted);
  });
}

// Returns true when the main piece rose a grade. The sub pieces are used up either way, and after
// a failed roll the main piece stays as it was.
bool UserDataSystem::MergeBoardModule(std::string mainUid, std::vector<std::string> subUids) {
  const BoardModuleRecord* mainParts = GetBoardModule(mainUid);
  if (!mainParts || IsListed(subUids, mainUid)) throw std::invalid_argument("A merge needs a main piece of its own");
  const BoardModuleData& mainRow = BoardModuleData::BoardModuleDataMap.at(mainParts->Index);
  const auto nextRows = BoardModuleData::BoardModuleDataList.Where(
      [&](const BoardModuleData& row) { return row.type == mainRow.type && row.grade == mainRow.grade + 1; });
  // Everything that can be refused is refused before the erase, so a merge that throws has cost no
  // pieces and no seed.
  if (nextRows.empty()) throw std::out_of_range(fmt::format("Board module {} has no higher grade", mainRow.index));

  // From here on mainParts may point at another piece or past the end, which is why the main piece
  // is looked up again below. mainRow belongs to the table and stays valid.
  std::erase_if(userData.BoardModuleList, [&](const BoardModuleRecord& piece) { return IsListed(subUids, piece.Uid); });
  // The new row follows the same seed as the roll, so that a merge replayed from the same record ends the same.
  Rng rng(GetRandomSeed());
  const auto roll = static_cast<float>(rng.NextDouble());
  // The roll lies from 0 up to but not including 1. With a rate of 0.3, a roll of 0.29 succeeds
  // and 0.3 fails.
  if (roll >= Balancing::GetBoardMergeRate(mainRow.grade)) return false;

  BoardModuleRecord& merged = *GetBoardModule(mainUid);
  // Uid and Level are kept, so an equipped piece stays equipped after it has risen.
  merged.Index = nextRows[rng.Range(0, static_cast<int>(nextRows.size()))]->index;
  merged.IsNew = true;
  return true;
}

void UserDataSystem::LevelUpBoardModule(std::string_view uid) {
  if (BoardModuleRecord* piece = GetBoardModule(uid)) ++piece->Level;
}

}  // namespace velkaro
