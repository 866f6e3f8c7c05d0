#!/usr/bin/env bash
# Kills the game again and again while it explores, claims, buys and saves on the adventure map. Every next start must
# hold the state from before or after each step: never a price paid without its goods, nor a claim half made.
# Usage: tests/desktop/adventure-kill.sh BUILD_FOLDER [ROUNDS]
set -euo pipefail
build=$(realpath "$1")
rounds=${2:-50}
source_dir=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# The play script of the adventure, cut short at a random moment by a SIGKILL.
for ((round = 1; round <= rounds; ++round)); do
  data=$work/data.$round
  mkdir -p "$data"
  "$build/playtest" --seed "$round" --data-dir "$data" "$source_dir/tests/plays/adventure.play" >/dev/null 2>&1 &
  game=$!
  sleep "$((RANDOM % 4)).$((RANDOM % 10))"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true

  printf 'wait-for LobbyScene\nwait 1\ndump\n' | "$build/playtest" --data-dir "$data" - >"$work/dump" 2>"$work/complaints" ||
    fail "round $round: the next start failed: $(<"$work/complaints")"
  python3 - "$round" "$work/dump" <<'PY' || exit 1
import json, sys
round, dump = sys.argv[1], sys.argv[2]
save = json.loads([line for line in open(dump) if line.startswith("{")][-1])["save"]
def fail(why):
    print(f"round {round}: {why}", file=sys.stderr)
    sys.exit(1)
bought = sum(p["PurchaseCount"] for p in save.get("PurchaseList", []) if p["Index"] == 903104)
coins = int(float(save.get("Inventory", {}).get("2002", 0)))
# The play script is given 200 planet coins and buys one card of 100 with them.
if not (coins == 0 and bought == 0) and coins != 200 - 100 * bought:
    fail(f"{coins} planet coins after {bought} purchases")
season = save.get("AdventureRecord") or {}
running = {entry["ObjectIdx"] for entry in season.get("AdventureObjectRecords", [])}
claimed = {int(index) for index in season.get("ClearRecords", {})}
if running & claimed:
    fail(f"objects both running and claimed: {sorted(running & claimed)}")
if season and season.get("CurrentMapIdx") != season.get("UnlockedSpace"):
    fail("the galaxy shown is not the one reached")
PY
done
echo "The adventure's save held through $rounds kills"
