#!/usr/bin/env bash
# Kills the game at a random moment while it collects the mine's full cart and claims the first guide quest, each round
# from the same save. Every next start must hold each claim whole or not at all: the coins with the stamp of the cart,
# the planet coins with the next quest.
# Usage: tests/desktop/kill-claims.sh BUILD_FOLDER [KILLS]
set -euo pipefail

build=$(realpath "$1")
kills=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Every launch's clock starts at noon of the same day, so the rounds start a little later, with the cart's two hours full.
play() { printf '%s\n' "$@" | "$build/playtest" --data-dir "$work/data" --allow-errors - >"$work/out" 2>&1; }
later=(--clock 2026-01-05T12:05:00)

# Star coins, planet coins, whether the cart was collected, and the guide quest that is current.
facts() {
  play "wait-for LobbyScene" "dump"
  grep '^{"scene' "$work/out" | python3 -c '
import json, sys
save = json.loads(sys.stdin.readline())["save"]
print(save["Inventory"].get("2001", 0), save["Inventory"].get("2002", 0),
      int(not save["OfflineRewardDate"].startswith("2026-01-05T10:")), save["GuideQuestRecord"]["Index"])'
}

# A player at 2-1 with the planet-coin gift, whose cart is full and whose first quest waits to be claimed.
mkdir "$work/data"
play "wait-for LobbyScene" "progress 0 2 1" "free-planet-coin" "wait 1"
cp -r "$work/data" "$work/start"
read -r coins0 planets0 collected0 quest0 <<<"$(facts)"
((collected0 == 0 && quest0 == 1)) || fail "the save to start from has no full cart or no first quest"

claims=("wait-for LobbyScene" "wait-for PopupMining" "tap PopupMining/Btn_Claim" "wait-for PopupRewardReceive"
  "wait 0.3" "back" "wait-gone PopupRewardReceive" "wait 0.5" "tap GuideQuestView" "wait-for PopupGuideQuest"
  "wait 1" "tap Btn_Claim" "wait-for PopupRewardReceive" "wait 0.3" "back" "wait 1")
# How long the start-up and a whole round take on this machine and build, timed on a copy. The claims come within a
# few hundredths of a second of the start-up's end, so the kills fall from late in the start-up to the round's end.
timed() {
  rm -rf "$work/scratch"
  cp -r "$work/start" "$work/scratch"
  local started=$EPOCHREALTIME
  printf '%s\n' "$@" | "$build/playtest" "${later[@]}" --data-dir "$work/scratch" --allow-errors - >/dev/null 2>&1
  echo $((${EPOCHREALTIME/./} - ${started/./}))
}
# In microseconds.
start_up=$(timed "wait-for LobbyScene") window=$(timed "${claims[@]}")

killed=0 round=0 mined=0 claimed=0
while ((killed < kills)); do
  round=$((round + 1))
  ((round <= 3 * kills)) || fail "only $killed kills in $((round - 1)) rounds"
  rm -rf "$work/data"
  cp -r "$work/start" "$work/data"
  printf '%s\n' "${claims[@]}" | "$build/playtest" "${later[@]}" --data-dir "$work/data" --allow-errors - >/dev/null 2>&1 &
  game=$!
  delay=$((start_up * 3 / 4 + (window - start_up * 3 / 4) * (RANDOM % 1000) / 1000))
  sleep "$((delay / 1000000)).$(printf %06d $((delay % 1000000)))"
  # A round that was over before its kill had a slow clock to time by: the next ones are killed sooner.
  kill -KILL "$game" 2>/dev/null && killed=$((killed + 1)) || start_up=$((start_up * 9 / 10)) window=$((window * 9 / 10))
  wait "$game" 2>/dev/null || true

  read -r coins planets collected quest <<<"$(facts)"
  # The cart pays its two hours, 480 star coins, exactly when it was stamped as collected.
  ((coins == coins0 + 480 * collected)) || fail "round $round: $coins star coins with the cart collected: $collected"
  # The first quest pays 60 planet coins, exactly when the second is the current one.
  ((quest == 1 || quest == 2)) || fail "round $round: quest $quest is current"
  ((planets == planets0 + 60 * (quest - 1))) || fail "round $round: $planets planet coins at quest $quest"
  mined=$((mined + collected)) claimed=$((claimed + quest - 1))
done
echo "The claims survived $killed kills in $round rounds; $mined carts and $claimed quests had been claimed"
