#!/usr/bin/env bash
# Kills the real program while it plays and saves, again and again: every next start must find a whole save.
# Usage: tests/desktop/kill.sh BUILD_FOLDER [ROUNDS]
source "$(dirname "$0")/common.sh"

uuid() { play dump | grep -o '"UUID":[0-9]*'; }

start_display
play "give Energy 100000"
player=$(uuid)

for ((round = 1; round <= ${2:-3}; ++round)); do
  launch
  eventually click_enter
  # Hiding the window is a pause, and every pause saves.
  while xdotool windowunmap "$window" sleep 0.01 windowmap "$window" sleep 0.01 2>/dev/null; do :; done &
  sleep "0.$((RANDOM % 500 + 100))"
  kill -KILL "$game"
  wait "$game" $! 2>/dev/null || true

  [[ $(uuid 2>"$work/complaints") == "$player" ]] || fail "round $round lost the player"
  [[ ! -s $work/complaints ]] || fail "round $round left a damaged save: $(<"$work/complaints")"
done
echo "The save survived $((round - 1)) kills"
