#!/usr/bin/env bash
# Kills the game again and again while it explores, claims, buys and moves to the next galaxy on the adventure map.
# Every next start must hold the state from before or after each step: never a price paid without its goods, nor a
# claim half made. Each round aims at one of the four steps in turn, and the count of each is told at the end.
# Usage: tests/desktop/adventure-kill.sh BUILD_FOLDER [ROUNDS]
set -euo pipefail
build=$(realpath "$1")
rounds=${2:-50}
source_dir=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
game=
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# The play script of the adventure, with a dump of the save shortly before each step aimed at. The dump is the state
# from before, and the line that tells the script has got there. The steps' kinds are listed in their order.
python3 - "$source_dir/tests/plays/adventure.play" "$work/marked.play" "$work/kinds" <<'PY'
import sys
lines = open(sys.argv[1]).read().splitlines()
marked, kinds = [], []
for number, line in enumerate(lines):
    before = lines[max(0, number - 3):number]
    kind = None
    if line == "wait-tap Btn_Start" and "wait-for PopupSpaceAdventure_View" in before:
        kind = "explore"
    elif line in ("wait-tap Btn_Reward", "wait-tap Btn_QuestClaim"):
        kind = "claim"
    elif line == "wait-tap Btn_Positive" and any(step.startswith("tap Btn_ShopItem_") for step in before):
        kind = "buy"
    elif line == "wait-tap Btn_Positive" and "wait-tap Btn_MoveNext" in before:
        kind = "move"
    marked.append(line)
    if kind:
        # A few waits ahead of the step, so that the kill may come before the step or after it.
        at = len(marked) - 1
        for back in range(1, min(7, len(marked))):
            if marked[-1 - back] == "dump":
                break
            if marked[-1 - back].startswith("wait"):
                at = len(marked) - 1 - back
        marked.insert(at, "dump")
        kinds.append(kind)
open(sys.argv[2], "w").write("\n".join(marked) + "\n")
open(sys.argv[3], "w").write("\n".join(kinds) + "\n")
PY
mapfile -t kinds <"$work/kinds"
aims=(explore claim buy move)
for aim in "${aims[@]}"; do
  grep -qx "$aim" "$work/kinds" || fail "the play script has no step to $aim"
done

for ((round = 1; round <= rounds; ++round)); do
  data=$work/data.$round
  mkdir -p "$data"
  # One of the steps of this round's kind, picked by chance.
  aim=${aims[$((round % 4))]}
  steps=()
  for index in "${!kinds[@]}"; do [[ ${kinds[$index]} == "$aim" ]] && steps+=("$index"); done
  step=${steps[$((RANDOM % ${#steps[@]}))]}

  # At the seed that the play script is written for: the moment of the kill is what chance picks. The output is
  # emptied first, for the game's shell may not have opened it yet when it is first looked at.
  : >"$work/out"
  "$build/playtest" --data-dir "$data" "$work/marked.play" >"$work/out" 2>/dev/null &
  game=$!
  deadline=$((SECONDS + 120))
  until (($(grep -c '"save":' "$work/out" || true) > step)); do
    kill -0 "$game" 2>/dev/null || fail "round $round: the play script ended before the step to $aim"
    ((SECONDS < deadline)) || fail "round $round: the step to $aim never came"
    sleep 0.01
  done
  sleep "0.0$((RANDOM % 5))$((RANDOM % 10))"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  grep '"save":' "$work/out" | sed -n "$((step + 1))p" >"$work/before" || fail "round $round: no dump before the step"
  # And the dumps that came after it before the kill: the game runs as fast as the processor lets it, so a kill that
  # comes late on a busy machine may find a step or two more done.
  grep '"save":' "$work/out" | sed -n "$((step + 1)),\$p" >"$work/since"

  printf 'wait-for LobbyScene\nwait 1\ndump\n' | "$build/playtest" --data-dir "$data" - >"$work/dump" 2>"$work/complaints" ||
    fail "round $round: the next start failed: $(<"$work/complaints")"
  python3 - "$round" "$aim" "$work/before" "$work/dump" "$source_dir/assets/data/AdventureQuestData.csv" "$work/since" \
    <<'PY' >>"$work/outcomes" || exit 1
import csv, json, sys
round, aim, before, dump, quests, since = sys.argv[1:7]
# The next start comes back to the clock's first day, on which the quests of a later day start again.
daily = {int(row[0]) for row in list(csv.reader(open(quests)))[1:] if row[-1] == "Daily"}
def save_of(file):
    return json.loads([line for line in open(file) if line.startswith("{")][-1])["save"]
save, earlier = save_of(dump), save_of(before)
def fail(why):
    print(f"round {round}, killed on the way to {aim}: {why}", file=sys.stderr)
    sys.exit(1)
def bought(state):
    return sum(p["PurchaseCount"] for p in state.get("PurchaseList", []) if p["Index"] == 903104)
def coins(state):
    return int(float(state.get("Inventory", {}).get("2002", 0)))
# The card costs 100 planet coins: the coins and the cards bought change together, or neither does. Coins that later
# steps brought, as a planet's run does, count as the dump after them shows them.
def saves_in(file):
    for line in open(file):
        try:
            yield json.loads(line)["save"]
        except ValueError:
            pass  # The last line, which the kill may have cut.
dumps = [earlier, *saves_in(since)]
worth = {coins(state) + 100 * bought(state) for state in dumps}
# A kill that comes so late that a later step is saved too, such as the reward of a planet's run, may find coins that
# no dump shows; the purchase was long whole by then, so only the other checks apply.
def reached(state):
    record = state.get("AdventureRecord") or {}
    return tuple(len(record.get(part, [])) for part in
                 ("AdventureObjectRecords", "AdventurePlanetRecords", "ClearRecords", "CompleteQuestList"))
later = reached(save) not in {reached(state) for state in dumps}
if aim == "buy" and not later and coins(save) + 100 * bought(save) not in worth:
    fail(f"{coins(earlier)} planet coins and {bought(earlier)} cards became {coins(save)} and {bought(save)}")
season = save.get("AdventureRecord") or {}
running = {entry["ObjectIdx"] for entry in season.get("AdventureObjectRecords", [])}
claimed = {int(index) for index in season.get("ClearRecords", {})}
if running & claimed:
    fail(f"objects both running and claimed: {sorted(running & claimed)}")
if season and season.get("CurrentMapIdx") != season.get("UnlockedSpace"):
    fail("the galaxy shown is not the one reached")
# What the step adds to: no less than in the dump before it, and the same if the kill came first.
def measure(state):
    record = state.get("AdventureRecord") or {}
    return {
        "explore": (len(record.get("AdventureObjectRecords", [])) + len(record.get("AdventurePlanetRecords", []))
                    + len(record.get("ClearRecords", {})),),
        "claim": (len(record.get("ClearRecords", {})),
                  len([quest for quest in record.get("CompleteQuestList", []) if quest not in daily])),
        "buy": (bought(state),),
        "move": (record.get("CurrentMapIdx", 0),),
    }[aim]
now, then = measure(save), measure(earlier)
if any(after < before for after, before in zip(now, then)):
    fail(f"the save went back from {then} to {now}")
print(aim, "before" if now == then else "after")
PY
done
summary=$(sort "$work/outcomes" | uniq -c | awk '{printf "%s%s %s %d", sep, $2, $3, $1; sep=", "}')
echo "The adventure's save held through $rounds kills, by step and state found: $summary"
