// Gathers the CSV tables of a folder into the game-data file.

#include <fmt/format.h>

#include <exception>

#include "base/SafeFile.h"
#include "game/model/tables/Sheet.h"

int main(int argc, char** argv) {
  using namespace velkaro;
  if (argc != 3) {
    fmt::print(stderr, "Usage: export_game_data <folder of CSV files> <output file>\n");
    return 2;
  }
  try {
    SafeFile::Write(argv[2], EncodeGameData(ReadCsvFolder(argv[1])));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
