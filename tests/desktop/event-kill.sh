#!/usr/bin/env bash
# Kills the real program while it charges event tickets, claims the pass's floors and mines crystals, again and again:
# every next start must hold the state of before or of after, with no ticket and no crystal lost on the way.
# Usage: tests/desktop/event-kill.sh BUILD_FOLDER [ROUNDS]
source "$(dirname "$0")/common.sh"

rounds=${2:-50}
tickets=1200
# The fourth floor is paid for with money, which a click does not finish; the third is paid for with an ad of 5 s.
free_floors=3
ad_floor=3
mine='{"enable_interstitial_ads": false, "crystal_event": {"enable_event": true, "max_mining_count": 1000000, '\
'"max_ad_pick_count": 3, "need_pick_count": 5, "reward_pick_count": 5, "target_country": {"NL": 0.2}}}'

# The real program runs on the real clock, so playtest does too, or each would end the other's season.
play() {
  printf '%s\n' "wait-for LobbyScene" "$@" | "$build/playtest" --data-dir "$data" --size $size --clock "$(date -u +%FT%T)" -
}

# A season from its start, with tickets for every floor and more, and picks for a thousand minings.
new_season() {
  rm -rf "$data"
  play "publish settings/contents.json $mine" "progress 0 2 5" "give OneTime_Ticket_A $tickets" "give Pick 5000" "wait 3" \
    >/dev/null
  progress=(0 0 0 1)
}

start_display
new_season

# Where the buttons are, on the screens that they are on.
spot() { printf 'wait-for LobbyScene\nwait 1\n%s\nwhere %s\n' "$1" "$2" | "$build/playtest" --data-dir "$work/probe" --size $size - | tail -1; }
play_probe() { printf '%s\n' "wait-for LobbyScene" "$@" | "$build/playtest" --data-dir "$work/probe" --size $size - >/dev/null; }
play_probe "publish settings/contents.json $mine" "progress 0 2 5" "give OneTime_Ticket_A $tickets" "give Pick 5000" "wait 3"
pass_at=$(spot "" Btn_HUD_Event_Onetime)
mine_at=$(spot "" Btn_HUD_Event_Crystal)
charge_at=$(spot $'tap Btn_HUD_Event_Onetime\nwait 1.5' Btn_Charge)
free_at=$(spot $'tap Btn_HUD_Event_Crystal\nwait 1.5' Btn_MineFree)
dig_at=$(spot $'tap Btn_HUD_Event_Crystal\nwait 1.5\ntap Btn_MineFree\nwait 14' Btn_Mine)

click() { xdotool mousemove --window "$window" $1 click 1; }

# What no kill may break: every ticket is in hand or in a floor, the floors are claimed from the first without a gap,
# every pick is in hand or spent five to a mining, and every mining's crystals are in the cart. Then how far each of
# the three has gone: the tickets charged, the floors claimed and the minings made; and the floor being charged.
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
      (5000 - picks) % 5 == 0, mine["SavedCrystal"] >= 3 * mine["MiningCount"], paid <= mine["MiningCount"],
      event["UseCountTotal"], len(claimed), mine["MiningCount"], event["CurrentFloor"])')
  [[ ${state% * * * *} == "$tickets True True True True" ]] || fail "round $1 broke the state: $state"
  read -r -a progress <<<"${state##*True }"
}

# Before a round that claims: a floor filled and not yet claimed, in a new season once the floors that a click claims
# are all claimed; and where that floor's button is once the pass opens on it.
ready_floor() {
  if ((progress[1] == free_floors)); then new_season; fi
  if ((progress[3] - 1 <= progress[1])); then
    play "tap Btn_HUD_Event_Onetime" "wait 1.5" "hold Btn_Charge 110" "wait 1" >/dev/null
    check "$1"
  fi
  rm -rf "$work/peek"
  cp -r "$data" "$work/peek"
  floor_at=$(printf '%s\n' "wait-for LobbyScene" "wait 1" "tap Btn_HUD_Event_Onetime" "wait 1.5" \
    "where Btn_Floor_$((progress[1] + 1))" |
    "$build/playtest" --data-dir "$work/peek" --size $size --clock "$(date -u +%FT%T)" - | tail -1)
}

# Rounds in which the save shows tickets charged, floors claimed and minings made since the round before.
charged=0 claimed=0 mined=0
clicks=

for ((round = 1; round <= rounds; ++round)); do
  if ((round % 3 == 1)); then ready_floor "$round"; fi
  before=("${progress[@]}")
  launch
  case $((round % 3)) in
    0) click "$pass_at"; sleep 1.2
       xdotool mousemove --window "$window" $charge_at mousedown 1 ;;
    1) click "$pass_at"; sleep 1.2
       click "$floor_at"
       # Long enough, now and then, for the ad to end and pay the floor.
       if ((progress[1] + 1 == ad_floor)); then sleep "$((4 + RANDOM % 5))"; fi ;;
    2) click "$mine_at"; sleep 1.2
       click "$free_at"; sleep 0.1; for ((i = 0; i < 20; ++i)); do click "$dig_at"; sleep 0.15; done &
       clicks=$! ;;
  esac
  sleep "0.$((RANDOM % 900 + 100))"
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  if [[ -n $clicks ]]; then kill "$clicks" 2>/dev/null || true; wait "$clicks" 2>/dev/null || true; clicks=; fi
  check "$round"
  if ((progress[0] > before[0])); then ((++charged)); fi
  if ((progress[1] > before[1])); then ((++claimed)); fi
  if ((progress[2] > before[2])); then ((++mined)); fi
done
echo "The events' state survived $rounds kills. Rounds that charged tickets: $charged, claimed a floor: $claimed," \
  "mined: $mined."
