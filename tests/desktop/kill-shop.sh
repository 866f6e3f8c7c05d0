#!/usr/bin/env bash
# Kills the game again and again while it buys crystals for money and collects offerwall currency: every next start
# must hold the goods of exactly the purchases and collections that it and the offerwall record.
# Usage: tests/desktop/kill-shop.sh BUILD_FOLDER [KILLS]
set -euo pipefail

build=$(realpath "$1")
kills=${2:-10}
work=$(mktemp -d)
data=$work/data
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

play() { printf '%s\n' "$@" | "$build/playtest" --data-dir "$data" --allow-errors - >"$work/out" 2>&1; }

# The record as a few numbers: crystals, purchases of the crystal pack, whether the first purchase's bonus was paid,
# and what the offerwall has paid out.
facts() {
  play "wait-for LobbyScene" "dump"
  grep '^{"scene' "$work/out" | python3 -c '
import json, sys
save = json.loads(sys.stdin.readline())["save"]
count = lambda index: sum(p["PurchaseCount"] for p in save["PurchaseList"] if p["Index"] == index)
try:
    wall = json.load(open(sys.argv[1]))
except OSError:
    wall = {}
# What the offerwall has paid: what it took in spends, and what it is owed that it has not taken yet.
owed = sum(s["Amount"] for s in save["OfferwallUnspent"] if s["Id"] not in wall.get("spent", []))
print(save["Inventory"].get("3001", 0), count(1001), int(save["IsClaimedFirstPurchaseReward"]),
      wall.get("earned", 0) - wall.get("balance", 0) + owed)' "$data/offerwall.json"
}

play "wait-for LobbyScene" "progress 0 1 4" "give Crystal 10" "wait 1"

buys=()
close=("wait 0.5" "tap PopupRewardReceive/Btn_Close" "wait-gone PopupRewardReceive" "wait 0.2")
for ((i = 0; i < 40; ++i)); do buys+=("tap Shop_1001/Btn_Buy" "wait-for PopupRewardReceive" "${close[@]}"); done
collect=("tap Btn_Tab_Package" "wait 0.3" "tap Btn_Tab_Crystal" "tap Btn_Offerwall" "wait-for PageOfferwall"
  "tap Btn_Offer_0" "tap Btn_Offer_1" "tap PageOfferwall/Btn_Close" "wait-for PopupRewardReceive" "${close[@]}")

round_script() {
  local round=$1
  script=("wait-for LobbyScene" "wait 1" "tap Btn_HUD_Shop" "wait 1" "tap Btn_Tab_Crystal" "wait 0.5")
  if ((round % 3 == 0)); then script+=("${collect[@]}"); fi
  script+=("${buys[@]}")
}

# How long the start-up and a whole round take on this machine and build, timed on a copy, so that every kill lands
# inside a round and most of them after the start-up.
timed() {
  local started=$EPOCHREALTIME
  printf '%s\n' "$@" | "$build/playtest" --data-dir "$work/scratch" --allow-errors - >/dev/null 2>&1
  echo $((${EPOCHREALTIME/./} - ${started/./}))
}
cp -r "$data" "$work/scratch"
round_script 3
# In microseconds.
start_up=$(timed "wait-for LobbyScene") window=$(timed "${script[@]}")
rm -rf "$work/scratch"

killed=0 round=0 busy=0
while ((killed < kills)); do
  round=$((round + 1))
  ((round <= 3 * kills)) || fail "only $killed kills in $((round - 1)) rounds"
  round_script "$round"
  printf '%s\n' "${script[@]}" | "$build/playtest" --data-dir "$data" --allow-errors - >/dev/null 2>&1 &
  game=$!
  # Anywhere from the second half of the start-up to the last tenth of the round: in a purchase, its save, or the
  # offerwall's books.
  delay=$((start_up / 2 + (window * 9 / 10 - start_up / 2) * (RANDOM % 1000) / 1000))
  sleep "$((delay / 1000000)).$(printf %06d $((delay % 1000000)))"
  # A round that was over before its kill had a slow clock to time by: the next ones are killed sooner.
  kill -KILL "$game" 2>/dev/null && killed=$((killed + 1)) || start_up=$((start_up * 9 / 10)) window=$((window * 9 / 10))
  wait "$game" 2>/dev/null || true

  bought=${packs:-0}
  read -r crystals packs bonus collected <<<"$(facts)"
  ((packs == bought)) || busy=$((busy + 1))
  # The crystals are the packs bought, the first purchase's bonus and the offerwall's pay, no more and no less.
  expected=$((10 + 50 * packs + 50 * bonus + collected))
  ((crystals == expected)) || fail "round $round: $crystals crystals where the records make $expected"
done
echo "The shop survived $killed kills in $round rounds, $busy of them after a purchase of the round;" \
  "$packs packs bought and $collected crystals collected in all"
