/*
 * Keeps the orbit's planets and starts each with its number and the total; a lost planet is
 * skipped without renumbering the rest.
 */
#include "game/equipment/Nucleon.h"

#include "game/equipment/Electron.h"

namespace velkaro {

void Nucleon::AddElectron(Electron& electron) { electrons.emplace_back(electron); }

void Nucleon::Initialize() {
  const int total = static_cast<int>(electrons.size());
  for (int i = 0; i < total; ++i) {
    if (electrons[i]) electrons[i]->Initialize(i + 1, total);
  }
}

}  // namespace velkaro
