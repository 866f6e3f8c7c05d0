#!/usr/bin/env bash
# Kills the real program while it charges event tickets, claims the pass's floors and mines crystals, again and again:
# every next start must hold the state of before or of after, with no ticket and no crystal lost on the way.
# Usage: tests/desktop/event-kill.sh BUILD_FOLDER [ROUNDS]
source "$(dirname "$0")/common.sh"

rounds=${2:-50}
tickets=600
mine='{"enable_interstitial_ads": false, "crystal_event": {"enable_event": true, "max_mining_count": 1000000, '\
'"max_ad_pick_count": 3, "need_pick_count": 5, "reward_pick_count": 5, "target_country": {"NL": 0.2}}}'

# The real program runs on the real clock, so playtest does too, or each would end the other's season.
play() {
  printf '%s\n' "wait-for LobbyScene" "$@" | "$build/playtest" --data-dir "$data" --size $size --clock "$(date -u +%FT%T)" -
}

start_display
play "publish settings/contents.json $mine" "progress 0 2 5" "give OneTime_Ticket_A $tickets" "give Pick 5000" "wait 3"

# Where the buttons are, on the screens that they are on.
spot() { printf 'wait-for LobbyScene\nwait 1\n%s\nwhere %s\n' "$1" "$2" | "$build/playtest" --data-dir "$work/probe" --size $size - | tail -1; }
play_probe() { printf '%s\n' "wait-for LobbyScene" "$@" | "$build/playtest" --data-dir "$work/probe" --size $size - >/dev/null; }
play_probe "publish settings/contents.json $mine" "progress 0 2 5" "give OneTime_Ticket_A $tickets" "give Pick 5000" "wait 3"
pass_at=$(spot "" Btn_HUD_Event_Onetime)
mine_at=$(spot "" Btn_HUD_Event_Crystal)
charge_at=$(spot $'tap Btn_HUD_Event_Onetime\nwait 1.5' Btn_Charge)
floor_at=$(spot $'tap Btn_HUD_Event_Onetime\nwait 1.5' Btn_Floor_1)
free_at=$(spot $'tap Btn_HUD_Event_Crystal\nwait 1.5' Btn_MineFree)
dig_at=$(spot $'tap Btn_HUD_Event_Crystal\nwait 1.5\ntap Btn_MineFree\nwait 14' Btn_Mine)

field() { play dump | python3 -c "import json,sys; save=json.load(sys.stdin)['save']; print(eval(sys.argv[1]))" "$1"; }
click() { xdotool mousemove --window "$window" $1 click 1; }

# What no kill may break: every ticket is in hand or in a floor, the floors are claimed from the first without a gap,
# every pick is in hand or spent five to a mining, and every mining's crystals are in the cart.
check() {
  local state
  state=$(play dump | python3 -c '
import json, sys
save = json.load(sys.stdin)["save"]
event, mine = save["EventOneTimeRecord"], save["CrystalEventRecord"]
claimed = event["RewardReceivedFloorList"]
picks = save["Inventory"].get("2102", 0)
paid = (5000 - picks) // 5
print(event["TicketCount"] + event["UseCountTotal"], claimed == list(range(1, len(claimed) + 1)),
      (5000 - picks) % 5 == 0, mine["SavedCrystal"] >= 3 * mine["MiningCount"], paid <= mine["MiningCount"])')
  [[ $state == "$tickets True True True True" ]] || fail "round $1 broke the state: $state"
}

for ((round = 1; round <= rounds; ++round)); do
  launch
  case $((round % 3)) in
    0) click "$pass_at"; sleep 1.2
       xdotool mousemove --window "$window" $charge_at mousedown 1 ;;
    1) click "$pass_at"; sleep 1.2
       for ((i = 0; i < 4; ++i)); do click "$floor_at"; sleep 0.3; xdotool key Escape; sleep 0.1; done & ;;
    2) click "$mine_at"; sleep 1.2
       click "$free_at"; sleep 0.1; for ((i = 0; i < 20; ++i)); do click "$dig_at"; sleep 0.15; done & ;;
  esac
  sleep "0.$((RANDOM % 900 + 100))"
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  check "$round"
done
echo "The events' state survived $rounds kills: $(field 'save["EventOneTimeRecord"]["UseCountTotal"]') tickets spent," \
  "$(field 'save["EventOneTimeRecord"]["RewardReceivedFloorList"]') floors claimed," \
  "$(field 'save["CrystalEventRecord"]["MiningCount"]') minings"
