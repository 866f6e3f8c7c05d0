#!/usr/bin/env bash
# Kills the game again and again while it buys crystals for money and collects offerwall currency: every next start
# must hold the goods of exactly the purchases and collections that it and the offerwall record.
# Usage: tests/desktop/kill-shop.sh BUILD_FOLDER [ROUNDS]
set -euo pipefail

build=$(realpath "$1")
rounds=${2:-10}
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

killed=0
for ((round = 1; round <= rounds; ++round)); do
  script=("wait-for LobbyScene" "wait 1" "tap Btn_HUD_Shop" "wait 1" "tap Btn_Tab_Crystal" "wait 0.5")
  if ((round % 3 == 0)); then script+=("${collect[@]}"); fi
  script+=("${buys[@]}")
  printf '%s\n' "${script[@]}" | "$build/playtest" --data-dir "$data" --allow-errors - >/dev/null 2>&1 &
  game=$!
  # A round of forty purchases takes about half a second.
  sleep "0.$(printf %03d $((RANDOM % 600 + 10)))"
  kill -KILL "$game" 2>/dev/null && killed=$((killed + 1)) || true
  wait "$game" 2>/dev/null || true

  read -r crystals packs bonus collected <<<"$(facts)"
  # The crystals are the packs bought, the first purchase's bonus and the offerwall's pay, no more and no less.
  expected=$((10 + 50 * packs + 50 * bonus + collected))
  ((crystals == expected)) || fail "round $round: $crystals crystals where the records make $expected"
done
echo "The shop survived $killed kills in $rounds rounds"
