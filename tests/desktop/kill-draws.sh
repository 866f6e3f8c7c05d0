#!/usr/bin/env bash
# Kills the real program again and again while it warps diggers, draws board modules and merges them. Every next start
# must hold the state before each of them or the state after: what was paid always came with what it bought, a merge
# that used up its three modules also took its coins and its seed, and no other module was lost, doubled or changed.
# Four rounds in five aim the kill at the merge: while its modules are chosen, within the moment after the tap that
# pays (the merge's own save), during its reveal, or as it closes and the game pauses. Of the others, one kills at any
# moment and one as the draw is saved, on leaving its tab and in the pause after.
# Usage: tests/desktop/kill-draws.sh BUILD_FOLDER [ROUNDS]
source "$(dirname "$0")/common.sh"

rounds=${2:-50}
table=$(realpath "$(dirname "$0")/../../assets/data/BoardModuleData.csv")
start_display
# A deck of both grades that merge, and one module of the first grade two levels up, so that it heads the list: the
# list shows new modules first, then by level and only then by grade. The first warp is the tutorial's.
play "progress 0 5 1" "give Warp_Card 100000" "give Coin_C 10000000" "give Coin_B 10000000" "give Upgrade_Core 1000" \
  "module Floor_Gun 900" "module Floor_Speaker 900" "module Floor_Gun 1 3" \
  "wait 0.6" "tap Btn_Tab_Digger" "wait-tap Btn_Close" "wait 1" "wait-tap Btn_Summon_10" "wait 1" "tap Btn_Skip" \
  "wait-tap Btn_Close" "wait 1" "tap Btn_Tab_Board" "wait 1" "tap Btn_Board_Tab_Modules" "wait 1" "tap Btn_Kind_Floor" \
  "wait 1" "tap Btn_Tab_Stage" "wait 1" "pause" "resume" >/dev/null

# Where each button is, found once, since every round finds the screens laid out alike. Each look is taken on a fresh
# copy, for one that draws would change the list that the next one looks at.
where() {
  rm -rf "$work/scratch"
  cp -r "$data" "$work/scratch"
  printf '%s\n' "wait-for LobbyScene" "wait 1" "$@" | "$build/playtest" --data-dir "$work/scratch" --size $size - | tail -1
}
board_tab=$(where "where Btn_Tab_Board")
digger_tab=$(where "where Btn_Tab_Digger")
draw_tab=$(where "tap Btn_Tab_Board" "wait 1" "tap Btn_Board_Tab_Modules" "wait 1" "where Btn_Board_Tab_Draw")
board_draw=("tap Btn_Tab_Board" "wait 1" "tap Btn_Board_Summon_10" "wait 0.5")
draw10=$(where "tap Btn_Tab_Board" "wait 1" "where Btn_Board_Summon_10")
draw_skip=$(where "${board_draw[@]}" "where PageGacha_Board/Btn_Skip")
draw_close=$(where "${board_draw[@]}" "tap Btn_Skip" "wait 1" "where PageGacha_Board/Btn_Close")
digger_warp=("tap Btn_Tab_Digger" "wait 1" "tap Btn_Summon_10" "wait 0.5")
warp10=$(where "tap Btn_Tab_Digger" "wait 1" "where Btn_Summon_10")
warp_skip=$(where "${digger_warp[@]}" "where PageGacha/Btn_Skip")
warp_close=$(where "${digger_warp[@]}" "tap Btn_Skip" "wait 1" "where PageGacha/Btn_Close")
modules=$(where "tap Btn_Tab_Board" "wait 1" "where Btn_Board_Tab_Modules")
floors=$(where "tap Btn_Tab_Board" "wait 1" "tap Btn_Board_Tab_Modules" "wait 1" "where Btn_Kind_Floor")
first_cell=$(where "tap Btn_Tab_Board" "wait 1" "tap Btn_Board_Tab_Modules" "wait 1" "tap Btn_Kind_Floor" "wait 1" \
  "where Item_BoardModule")
# The info popup of a module of the second grade is taller than one of the first, so the merge's buttons are found for
# each grade, with a module of that grade heading the list (the new one, shown first).
merge_steps=("tap Btn_Tab_Board" "wait 1" "tap Btn_Board_Tab_Modules" "wait 1" "tap Btn_Kind_Floor" "wait 1"
  "tap Item_BoardModule" "wait 1")
heading=("" "module Floor_Gun 1 99" "module Floor_Speaker 1 99")
merge_at=() candidate_at=() go_at=() close_at=()
for grade in 1 2; do
  merge_at[grade]=$(where "${heading[grade]}" "${merge_steps[@]}" "where Btn_Board_Merge")
  # The merge lists the candidates over the tab's own list: the first of its own is the one to pick.
  candidate_at[grade]=$(where "${heading[grade]}" "${merge_steps[@]}" "tap Btn_Board_Merge" "wait 1" \
    "where PopupBoardMerge/Item_BoardModule")
  go_at[grade]=$(where "${heading[grade]}" "${merge_steps[@]}" "tap Btn_Board_Merge" "wait 1" "where Btn_Board_Merge_Go")
  close_at[grade]=$(where "${heading[grade]}" "${merge_steps[@]}" "tap Btn_Board_Merge" "wait 1" \
    "where PopupBoardMerge/Btn_Close")
done
for spot in "$draw_tab" "$board_tab" "$digger_tab" "$draw10" "$draw_skip" "$draw_close" "$warp10" "$warp_skip" "$warp_close" \
  "$modules" "$floors" "$first_cell" "${merge_at[@]}" "${candidate_at[@]}" "${go_at[@]}" "${close_at[@]}"; do
  [[ $spot =~ ^[0-9]+\ [0-9]+$ ]] || fail "a button was not found: '$spot'"
done

# One tap, or a pause (hiding the window is one, and every pause saves), noted with its moment. At the step aimed at,
# the kill is sent off to come so long after it. Once the game is gone the rest of the round is skipped.
step() {
  kill -0 "$game" 2>/dev/null || return 0
  echo "$EPOCHREALTIME $1" >>"$work/steps"
  if [[ $1 == "$target" ]]; then
    target=
    kill_in "$delay"
  fi
  if [[ $2 == pause ]]; then
    xdotool windowunmap "$window" sleep 0.05 windowmap "$window" 2>/dev/null || true
    sleep 0.4
  else
    xdotool mousemove --window "$window" $2 click 1 2>/dev/null || true
    sleep "$3"
  fi
}
kill_in() {
  ( sleep "$1"; echo "$EPOCHREALTIME" >"$work/killed"; kill -KILL "$game" 2>/dev/null ) &
  killer=$!
}
# The merge first, while the raised module still heads the list. Leaving the tab makes the drawn modules old, so that
# they stay behind it; so the draw is saved only from the next tab. Draws and merges do not save by themselves, but
# the merge does, at once, and so does every pause: the kill may find any of them saved or not, or come in a save.
merge_and_draw() {
  # In and out first, which makes old the modules that a save had caught still new.
  step tab-in "$board_tab" 1.2
  step tab-out "$digger_tab" 0.8
  step board "$board_tab" 1.2
  step modules "$modules" 0.5
  step floors "$floors" 0.5
  step cell "$first_cell" 0.7
  step merge-open "${merge_at[grade]}" 0.8
  step merge-pick "${candidate_at[grade]}" 0.25
  step merge-pick-2 "${candidate_at[grade]}" 0.25
  step merge-pick-3 "${candidate_at[grade]}" 0.25
  step merge-go "${go_at[grade]}" 3.5
  step merge-close "${close_at[grade]}" 0.6
  step merge-pause pause
  step draw-tab "$draw_tab" 0.5
  step draw "$draw10" 0.5
  step draw-skip "$draw_skip" 0.8
  step draw-close "$draw_close" 0.6
  step draw-leave "$digger_tab" 1.2
  step draw-pause pause
}
warp() {
  step warp-tab "$digger_tab" 1.2
  step warp "$warp10" 0.5
  step warp-skip "$warp_skip" 0.8
  step warp-close "$warp_close" 0.6
  step warp-pause pause
}
dump() { play dump | tail -1 >"$1"; }

# What the rounds need of the save: the module that heads the floor list, and after a kill whether the next start
# holds the state before every step or after it.
cat >"$work/check.py" <<'PY'
import csv, json, struct, sys
table = list(csv.reader(open(sys.argv[1])))[1:]
rows = {int(row[0]): row for row in table}
type_of = lambda module: rows[module["Index"]][3]
grade_of = lambda module: int(rows[module["Index"]][4])
merge_cost = {1: 200, 2: 500}
def save_of(file):
    return json.load(open(file))["save"]
def equipped(save):
    return {uid for uid in (save.get("EquippedBoardModule") or {}).values() if uid}
def head(save):
    """The floor module that heads the list once none is new: fitted ones first, then by level, then by grade."""
    floors = [(index, module) for index, module in enumerate(save["BoardModuleList"]) if type_of(module) == "Floor"]
    fitted = equipped(save)
    return max(floors, key=lambda entry: (entry[1]["Uid"] in fitted, entry[1]["Level"], grade_of(entry[1]), -entry[0]))[1]

if sys.argv[2] == "head":
    main = head(save_of(sys.argv[3]))
    print(main["Uid"], grade_of(main), main["Level"])
    sys.exit()

round, aim, before_file, after_file, steps_file, killed_file, written, warp_first = sys.argv[3:11]
before, after = save_of(before_file), save_of(after_file)
steps = [(float(moment), name) for moment, name in (line.split() for line in open(steps_file))]
# The step that the kill came after, and how long after it; a round that outlived its kill was ended at its end.
try:
    killed = float(open(killed_file).read())
    at = max((entry for entry in steps if entry[0] <= killed), default=(killed, "start"))
except (OSError, ValueError):
    killed, at = 0.0, (0.0, "end")
kill_ms = int((killed - at[0]) * 1000)
where = f"{at[1]} +{kill_ms} ms"
def fail(why):
    print(f"round {round}, killed at {where}: {why}", file=sys.stderr)
    sys.exit(1)

MASK = (1 << 64) - 1
def rotl(bits, by):
    return (bits << by | bits >> (64 - by)) & MASK
class Rng:
    """The game's own generator: four words of SplitMix64 from the seed, then xoshiro256**."""
    def __init__(self, seed):
        counter, self.state = seed & MASK, []
        for _ in range(4):
            counter = (counter + 0x9E3779B97F4A7C15) & MASK
            bits = ((counter ^ counter >> 30) * 0xBF58476D1CE4E5B9) & MASK
            bits = ((bits ^ bits >> 27) * 0x94D049BB133111EB) & MASK
            self.state.append(bits ^ bits >> 31)
    def next_double(self):
        s = self.state
        result = rotl(s[1] * 5 & MASK, 7) * 9 & MASK
        shifted = s[1] << 17 & MASK
        s[2] ^= s[0]; s[3] ^= s[1]; s[1] ^= s[2]; s[0] ^= s[3]; s[2] ^= shifted
        s[3] = rotl(s[3], 45)
        return (result >> 11) * 2.0 ** -53
def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]
def roll_merge(seed, kind, grade):
    """Whether the merge succeeds with this seed, and the module it makes: the roll against the grade's rate in single
    precision, then one of the next grade's modules of that kind, in the table's order."""
    rng = Rng(seed)
    if single(rng.next_double()) >= single({1: 0.25, 2: 0.1}[grade]):
        return False, None
    choices = [int(row[0]) for row in table if row[3] == kind and int(row[4]) == grade + 1]
    return True, choices[int(rng.next_double() * len(choices))]

def held(save, item):
    return int(float(save["Inventory"].get(item, 0)))
for state, save in ("before", before), ("after", after):
    uids = [module["Uid"] for module in save["BoardModuleList"]]
    if len(set(uids)) != len(uids):
        fail(f"a module is listed twice {state}")
then = {module["Uid"]: module for module in before["BoardModuleList"]}
now = {module["Uid"]: module for module in after["BoardModuleList"]}
gone, drawn = [then[uid] for uid in then if uid not in now], [now[uid] for uid in now if uid not in then]

# Warps: 5 cards a digger, ten at a time, each with its copies.
cards = held(before, "2101") - held(after, "2101")
warped = cards // 5
copies = sum(d["Count"] for d in after["DiggerList"]) - sum(d["Count"] for d in before["DiggerList"])
if cards not in (0, 50):
    fail(f"{cards} warp cards are no whole warp of ten")
if not (warped <= copies <= 100 * warped):
    fail(f"{warped} diggers warped gave {copies} copies")
# Draws: 50 moon coins a module, ten at a time, each a new module at level 1.
moons = held(before, "2003") - held(after, "2003")
if moons not in (0, 500) or len(drawn) != moons // 50 or any(module["Level"] != 1 for module in drawn):
    fail(f"{moons} moon coins drew {len(drawn)} modules")
# The merge: three of one kind and grade gone, their grade's cost paid, and at most the main one raised a grade.
paid = held(before, "2002") - held(after, "2002")
changed = [(then[uid], now[uid]) for uid in then if uid in now and then[uid] != now[uid]]
for old, new in changed:
    if (old["Index"], old["Level"]) != (new["Index"], new["Level"]) and not gone:
        fail(f"module {old['Uid']} changed from {old} to {new} with no merge")
if any(old["Level"] != new["Level"] for old, new in changed):
    fail(f"a module's level changed: {changed}")
raised = [(old, new) for old, new in changed if old["Index"] != new["Index"]]
if gone:
    kinds = {(type_of(module), grade_of(module)) for module in gone}
    if len(gone) != 3 or len(kinds) != 1:
        fail(f"a merge took {[(module['Uid'], module['Index']) for module in gone]}")
    kind, grade = next(iter(kinds))
    if paid != merge_cost[grade]:
        fail(f"a merge of grade {grade} cost {paid} planet coins")
    if any(module["Uid"] in equipped(before) for module in gone):
        fail("a merge took a fitted module")
    # The module tapped is the one that heads the list, and it is never one of the three used up.
    main = head(before)
    if main["Uid"] not in now or any(old["Uid"] != main["Uid"] for old, _ in raised):
        fail(f"the merge of {main['Uid']} took {[module['Uid'] for module in gone]} and raised {raised}")
    if len(raised) > 1 or any((type_of(old), grade_of(old)) != (kind, grade) or
                              (type_of(new), grade_of(new)) != (kind, grade + 1) for old, new in raised):
        fail(f"a merge of three grade-{grade} modules changed {raised}")
    # The merge rolls with a seed that the round put at the front of the queue, after the warp's ten when it came
    # first: a merge replayed after a kill must end as that seed says, neither rolled again nor lost.
    seed = before["RandomSeeds"][10 if warp_first == "1" else 0]
    success, row = roll_merge(seed, kind, grade)
    if success != bool(raised) or (raised and raised[0][1]["Index"] != row):
        fail(f"the merge's seed {seed} says {'module ' + str(row) if success else 'failure'}, the save {raised}")
    state = "success" if raised else "failure"
else:
    if paid or raised:
        fail(f"{paid} planet coins paid and {raised} changed with no module used up")
    state = "before"
# Seeds: the front ones used, one for each digger warped, module drawn and merge; any new one goes at the back, so
# of those left from before, the ones not used still head the queue.
old_seeds, new_seeds = before["RandomSeeds"], after["RandomSeeds"]
used = warped + len(drawn) + (1 if gone else 0)
if used < len(old_seeds) and old_seeds[used:] != new_seeds[:len(old_seeds) - used]:
    fail(f"{used} seeds should have gone from the front of the queue: {old_seeds[:used + 2]} -> {new_seeds[:3]}")
# When the save on disk was written, after the tap that pays for the merge: from the kills that find it written, how
# long the merge's own save takes.
paying = [moment for moment, name in steps if name == "merge-go"]
lag = int((float(written) - paying[0]) * 1000) if paying and float(written) > paying[0] else -1
print(aim, at[1], kill_ms, state, warped, len(drawn), lag)
PY

# Every round starts with a module at the head of the list that can merge, and three of its grade to merge with it:
# there are hundreds of each grade below the top, and one raised to the top is passed by a new one a level above it.
dump "$work/now"
for ((round = 1; round <= rounds; ++round)); do
  read -r _ grade level <<<"$(python3 "$work/check.py" "$table" head "$work/now")"
  grant=()
  ((grade < 3)) || grant=("module Floor_Gun 1 $((level + 1))") grade=1
  # The round's own seeds at the front of the queue, one for each digger warped, module drawn and the merge.
  seeds=()
  for ((seed = 0; seed < 21; ++seed)); do seeds+=($((RANDOM << 15 | RANDOM))); done
  play "${grant[@]}" "next-seed ${seeds[*]}" >/dev/null
  dump "$work/before"
  # Where the kill is aimed, and how long after that step it comes, in milliseconds.
  case $((round % 10 == 5 ? 0 : round % 10 == 0 ? 6 : RANDOM % 5 + 1)) in
    0) aim=start delay=$((RANDOM % 22000 + 2000)) ;;
    1) aim=merge-pick delay=$((RANDOM % 700)) ;;
    2 | 3 | 4) aim=merge-go delay=$((RANDOM % 200)) ;;
    5) aim=merge-close delay=$((RANDOM % 1000)) ;;
    6) aim=draw-leave delay=$((RANDOM % 1600)) ;;
  esac
  # One in four of the kills aimed at the tap that pays comes later, in the reveal.
  [[ $aim != merge-go ]] || ((RANDOM % 4)) || delay=$((RANDOM % 3200 + 300))
  delay=$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))
  : >"$work/steps"
  rm -f "$work/killed"
  killer= target=$aim
  launch
  sleep 1.5
  echo "$EPOCHREALTIME start" >>"$work/steps"
  [[ $aim != start ]] || kill_in "$delay"
  {
    # Every other round warps first.
    ((round % 2 == 0)) || warp
    merge_and_draw
    ((round % 2 == 1)) || warp
    sleep 2
  } 2>/dev/null || true
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  if [[ -n $killer ]]; then
    kill "$killer" 2>/dev/null || true
    wait "$killer" 2>/dev/null || true
  fi
  written=$(stat -c %.6Y "$data/save.dat")

  dump "$work/now"
  outcome=$(python3 "$work/check.py" "$table" check "$round" "$aim" "$work/before" "$work/now" "$work/steps" \
    "$work/killed" "$written" $((round % 2)) ) || fail "round $round"
  echo "$outcome" >>"$work/outcomes"
  read -r _ at ms state warped drawn _ <<<"$outcome"
  echo "round $round: killed $ms ms after $at, aimed at $aim; found the merge $state, $warped diggers warped, $drawn modules drawn"
done

# How the kills fell: every one that came from the first pick of a merge to the end of its pause is one around a
# merge, and what its next start found.
python3 - "$work/outcomes" "$rounds" <<'PY'
import sys
lines = [line.split() for line in open(sys.argv[1])]
rounds = int(sys.argv[2])
merge_steps = ("merge-pick", "merge-pick-2", "merge-pick-3", "merge-go", "merge-close", "merge-pause")
around = [line for line in lines if line[1] in merge_steps]
count = lambda entries, state: sum(1 for line in entries if line[3] == state)
save = [line for line in around if line[1] == "merge-go" and int(line[2]) < 300]
warped, drawn = sum(int(line[4]) for line in lines), sum(int(line[5]) for line in lines)
merges = sum(1 for line in lines if line[3] in ("success", "failure"))
span = lambda values: f"{min(values)}-{max(values)} ms" if values else "none"
unmade = [int(line[2]) for line in save if line[3] == "before"]
written = [int(line[6]) for line in save if line[3] != "before"]
print(f"{len(around)} kills around a merge found it not made {count(around, 'before')} times, made and raised "
      f"{count(around, 'success')}, made and failed {count(around, 'failure')}. Of the {len(save)} within 300 ms of "
      f"the tap that pays, {len(unmade)} found it not made (killed {span(unmade)} after the tap) and {len(written)} "
      f"made (its save written {span(written)} after the tap)")
# A long run finds the merge in each of its states; a success is one in four at best, so the short form may miss it.
if rounds >= 30 and not (count(around, "before") and count(around, "success") and count(around, "failure")):
    print("FAILED: the kills around the merges missed one of its states", file=sys.stderr)
    sys.exit(1)
if rounds >= 30 and not (warped and drawn):
    print("FAILED: the rounds warped or drew nothing", file=sys.stderr)
    sys.exit(1)
print(f"The draws and merges survived {rounds} kills: {warped} diggers warped, {drawn} modules drawn, {merges} merges")
PY
