/*
 * Script commands that check that a gear's damage has grown: one notes it in the Driver, the other
 * notes it anew and throws unless it is higher.
 */
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/run/weapons/GearRoot.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

void NoteDamage(Driver& game, Arguments& args) {
  game.notedDamage = GameManager::Instance().GetBoard().GetGears(args.Member<E_GearType>()).at(0)->GetDamage();
}

void ExpectMoreDamage(Driver& game, Arguments& args) {
  // Kept before NoteDamage overwrites it; the new damage then becomes the next baseline.
  const BigNumber before = game.notedDamage;
  NoteDamage(game, args);
  if (game.notedDamage > before) return;
  throw std::runtime_error(fmt::format("it deals {}, after {}", game.notedDamage.ToString(), before.ToString()));
}

const Command kCommands[] = {{"note-damage", NoteDamage}, {"expect-more-damage", ExpectMoreDamage}};

}  // namespace
}  // namespace velkaro
