#!/usr/bin/env bash
# Measures the real program in a window on a virtual display, for scripts/bench. Prints a figure a line.
#
# Usage: bench/window.sh BUILD [OTHER_PROGRAM [ROUNDS]]
# Given another build of the program, such as one from before a change, it measures only the launch to the first tap,
# of both in turns, so that whatever else loads the machine weighs on both alike. It prints the median, the fastest
# and the slowest of each.
source "$(dirname "$0")/../tests/desktop/common.sh"
size=540x960
other=${2:+$(realpath "$2")}
rounds=${3:-10}

now_ms() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }
cpu_ms() { awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) * 1000 / hz }' "/proc/$game/stat"; }
# In per cent of one core, over two seconds. Mesa draws on the processor here, so any drawing shows.
cpu_share() {
  local before=$(cpu_ms)
  sleep 2
  echo $((($(cpu_ms) - before) / 20))
}

start_display
# The first launch fills the graphics driver's cache of shaders.
launch
kill -TERM "$game"
wait "$game"

enter_at=$(where_enter)
tap_enter() {
  xdotool mousemove --window "$window" $enter_at click 1
  sleep 0.03
  logged "Tapped Btn_Start"
}
# Milliseconds from launching the program to the first tap that the lobby takes, which its log names.
time_to_tap() {
  local start=$(now_ms)
  launch "$@"
  eventually tap_enter
  echo $(($(now_ms) - start))
  kill -TERM "$game"
  wait "$game"
}
summary() { sort -n | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)], all[1], all[NR] }'; }

if [[ -n $other ]]; then
  : >"$work/this" && : >"$work/other"
  for ((round = 0; round < rounds; ++round)); do
    # Each goes first in every other round.
    if ((round % 2 == 0)); then
      time_to_tap >>"$work/this"
      time_to_tap "$other" >>"$work/other"
    else
      time_to_tap "$other" >>"$work/other"
      time_to_tap >>"$work/this"
    fi
  done
  echo tappable $(summary <"$work/this")
  echo tappable_other $(summary <"$work/other")
  exit
fi

start=$(now_ms)
launch
echo launch $(($(now_ms) - start))
sleep 1
echo shown $(cpu_share)
xdotool windowunmap --sync "$window" sleep 0.5
echo hidden $(cpu_share)
xdotool windowmap --sync "$window"
# Once its entrance is over, with nothing touched.
sleep 3
idle=$(cpu_share)
echo idle $idle

eventually click_enter
sleep 3
# From the lobby's first frame on.
sed -n '/Entered LobbyScene/,$s/.*Slow frame.* \([0-9]*\) ms of drawing/\1/p' "$work/log" |
  awk '$1 > worst { worst = $1 } END { print "hitch", worst + 0 }'

kill -TERM "$game"
wait "$game"
echo tappable $(time_to_tap)

# The idle lobby against a window that presents empty frames at the same size, in tenths.
"$build/velkaro_empty_window" $size &
game=$!
sleep 2
empty=$(cpu_share)
echo empty $empty
echo idle_to_empty $((10 * idle / (empty > 0 ? empty : 1)))
kill -TERM "$game"
wait "$game" || true
