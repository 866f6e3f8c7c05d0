#!/usr/bin/env bash
# Kills the real program while it plays and saves, again and again: every next start must find a whole save.
# Usage: tests/desktop/kill.sh BUILD_FOLDER [ROUNDS]
source "$(dirname "$0")/common.sh"

rounds=${2:-2}
# A save begins by giving the old file its second name, and ends by putting a new one in its place.
is_saving() { [[ -e $data/save.previous.dat.tmp || $data/save.dat -ef $data/save.previous.dat ]]; }

start_display
play "give Energy 100000"
player=$(saved UUID)

inside=0
# A test none of whose kills has hit a save has shown nothing, so it gets some more tries.
for ((round = 1; round <= rounds || inside == 0; ++round)); do
  ((round <= rounds + 20)) || fail "no kill came during a save"
  launch
  eventually click_enter
  # Hiding the window is a pause, and every pause saves.
  while xdotool windowunmap "$window" sleep 0.01 windowmap "$window" sleep 0.01 2>/dev/null; do :; done &
  sleep "0.$((RANDOM % 500 + 100))"
  # Left to chance, few kills would hit a save. Three in four lie in wait for one.
  for ((deadline = SECONDS + 5; round % 4 != 0 && SECONDS < deadline; )); do ! is_saving || break; done
  kill -KILL "$game"
  wait "$game" $! 2>/dev/null || true
  ! is_saving || inside=$((inside + 1))

  [[ $(saved UUID 2>"$work/complaints") == "$player" ]] || fail "round $round lost the player"
  [[ ! -s $work/complaints ]] || fail "round $round left a damaged save: $(<"$work/complaints")"
done
echo "The save survived $((round - 1)) kills, $inside of them in the middle of saving"
