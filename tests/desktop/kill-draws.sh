#!/usr/bin/env bash
# Kills the real program again and again while it warps diggers, draws board modules and merges them. Every next start
# must hold the state before each of them or the state after: what was paid always came with what it bought, and a
# merge that used up its three modules also took its coins and its seed.
# Usage: tests/desktop/kill-draws.sh BUILD_FOLDER [ROUNDS]
source "$(dirname "$0")/common.sh"

rounds=${2:-50}
start_display
# The first deck in the list is raised two levels, so that it stays first: the list shows new modules first, then by
# level and only then by grade, and a deck whose grade has risen must still find three of its grade to merge with.
play "progress 0 5 1" "give Warp_Card 100000" "give Coin_C 10000000" "give Coin_B 10000000" "give Upgrade_Core 1000" \
  "module Floor_Gun 900" "module Floor_Speaker 900" \
  "wait 0.6" "tap Btn_Tab_Digger" "wait-tap Btn_Close" "wait 1" "wait-tap Btn_Summon_10" "wait 1" "tap Btn_Skip" \
  "wait-tap Btn_Close" "wait 1" "tap Btn_Tab_Board" "wait 1" "tap Btn_Board_Tab_Modules" "wait 1" "tap Btn_Kind_Floor" \
  "wait 1" "tap Item_BoardModule" "wait-for PopupBoardInfo" "wait 1" "tap Btn_Board_Upgrade" "wait 0.3" \
  "tap Btn_Board_Upgrade" "wait 0.3" "tap PopupBoardInfo/Btn_Close" "wait 1" "tap Btn_Tab_Stage" "wait 1" "pause" \
  "resume" >/dev/null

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
merge=$(where "tap Btn_Tab_Board" "wait 1" "tap Btn_Board_Tab_Modules" "wait 1" "tap Btn_Kind_Floor" "wait 1" \
  "tap Item_BoardModule" "wait 1" "where Btn_Board_Merge")
merge_steps=("tap Btn_Tab_Board" "wait 1" "tap Btn_Board_Tab_Modules" "wait 1" "tap Btn_Kind_Floor" "wait 1"
  "tap Item_BoardModule" "wait 1" "tap Btn_Board_Merge" "wait 1")
# The merge lists the candidates over the tab's own list: the first of its own is the one to pick.
candidate=$(where "${merge_steps[@]}" "where PopupBoardMerge/Item_BoardModule")
merge_go=$(where "${merge_steps[@]}" "where Btn_Board_Merge_Go")
merge_close=$(where "${merge_steps[@]}" "where PopupBoardMerge/Btn_Close")
for spot in "$draw_tab" "$board_tab" "$digger_tab" "$draw10" "$draw_skip" "$draw_close" "$warp10" "$warp_skip" "$warp_close" \
  "$modules" "$floors" "$first_cell" "$merge" "$candidate" "$merge_go" "$merge_close"; do
  [[ $spot =~ ^[0-9]+\ [0-9]+$ ]] || fail "a button was not found: '$spot'"
done

hide_and_show() {
  xdotool windowunmap "$window" sleep 0.05 windowmap "$window" 2>/dev/null || true
  sleep 0.4
}
# The merge first, while the raised deck still heads the list. Leaving the tab makes the drawn modules old, so that
# they stay behind it; so the draw is saved only from the next tab. Draws and merges do not save by themselves: hiding
# the window is a pause, and every pause saves, so the kill may find any of them saved or not, or come in a save.
merge_and_draw() {
  # In and out first, which makes old the modules that a save had caught still new.
  click "$board_tab" 1.2
  click "$digger_tab" 0.8
  click "$board_tab" 1.2
  click "$modules" 0.5; click "$floors" 0.5; click "$first_cell" 0.7; click "$merge" 0.8
  click "$candidate" 0.25; click "$candidate" 0.25; click "$candidate" 0.25; click "$merge_go" 3.5
  click "$merge_close" 0.6
  hide_and_show
  click "$draw_tab" 0.5
  click "$draw10" 0.5; click "$draw_skip" 0.8; click "$draw_close" 0.6
  click "$digger_tab" 1.2
  hide_and_show
}
warp() {
  click "$digger_tab" 1.2
  click "$warp10" 0.5; click "$warp_skip" 0.8; click "$warp_close" 0.6
  hide_and_show
}
click() {
  xdotool mousemove --window "$window" $1 click 1 2>/dev/null || true
  sleep "${2:-0.35}"
}
# Everything the invariants need, in one line: cards, moon coins, planet coins, copies, modules, seeds left.
state() {
  play dump | python3 -c '
import json, sys
save = json.loads(sys.stdin.read().splitlines()[-1])["save"]
held = save["Inventory"]
print(held.get("2101", 0), held.get("2003", 0), held.get("2002", 0), sum(d["Count"] for d in save["DiggerList"]),
      len(save["BoardModuleList"]), len(save["RandomSeeds"]))'
}

read -r cards0 moons0 planets0 copies0 modules0 seeds0 <<<"$(state)"
for ((round = 1; round <= rounds; ++round)); do
  launch
  sleep 1.5
  # Anywhere in the round: in a draw, a merge, the save of a merge or the pause at the end.
  ( sleep "$((RANDOM % 16 + 2)).$((RANDOM % 10))"; kill -KILL "$game" 2>/dev/null ) &
  killer=$!
  {
    # Every other round warps first, since the kill comes most often before the end of a round.
    ((round % 2 == 0)) || warp
    merge_and_draw
    ((round % 2 == 1)) || warp
    sleep 2
  } 2>/dev/null || true
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" "$killer" 2>/dev/null || true

  read -r cards moons planets copies modules seeds <<<"$(state)"
  warps=$(((cards0 - cards) / 5)) draws=$(((moons0 - moons) / 50))
  ((warps * 5 == cards0 - cards && warps % 10 == 0)) || fail "round $round: $((cards0 - cards)) cards are no whole warp"
  ((draws * 50 == moons0 - moons)) || fail "round $round: $((moons0 - moons)) moon coins are no whole draw"
  merges=$(((modules0 + draws - modules) / 3))
  ((merges * 3 == modules0 + draws - modules)) || fail "round $round: modules $modules0 + $draws drawn -> $modules"
  paid=$((planets0 - planets)) fits=0
  for ((rare = 0; rare <= merges; ++rare)); do ((200 * (merges - rare) + 500 * rare == paid)) && fits=1; done
  ((fits)) || fail "round $round: $merges merges for $paid planet coins"
  ((copies - copies0 >= warps && copies - copies0 <= 100 * warps)) ||
    fail "round $round: $warps warps gave $((copies - copies0)) copies"
  ((seeds0 - seeds <= warps + draws + merges)) || fail "round $round: seeds went that nothing paid for"
  echo "round $round: $warps warps, $draws draws, $merges merges so far"
done
# The short form may well be killed before every merge; a long one that never got that far proved nothing.
((rounds < 10 || (warps > 0 && draws > 0 && merges > 0))) || fail "the rounds left something undone: $warps warps, $draws draws, $merges merges"
echo "The draws and merges survived $rounds kills: $warps diggers warped, $draws modules drawn, $merges merges"
