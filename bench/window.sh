#!/usr/bin/env bash
# Measures the real program in a window on a virtual display, for scripts/bench. Prints a figure a line.
source "$(dirname "$0")/../tests/desktop/common.sh"
size=540x960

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

enter_at=$(where_enter)
eventually click_enter
sleep 3
# From the lobby's first frame on.
sed -n '/Entered LobbyScene/,$s/.*Slow frame.* \([0-9]*\) ms of drawing/\1/p' "$work/log" |
  awk '$1 > worst { worst = $1 } END { print "hitch", worst + 0 }'

# From launch to the first tap that the lobby takes, which its log names.
kill -TERM "$game"
wait "$game"
tap_enter() {
  xdotool mousemove --window "$window" $enter_at click 1
  sleep 0.03
  logged "Tapped Btn_Start"
}
start=$(now_ms)
launch
eventually tap_enter
echo tappable $(($(now_ms) - start))

# The idle lobby against a window that presents empty frames at the same size, in tenths.
kill -TERM "$game"
wait "$game"
"$build/velkaro_empty_window" $size &
game=$!
sleep 2
empty=$(cpu_share)
echo empty $empty
echo idle_to_empty $((10 * idle / (empty > 0 ? empty : 1)))
kill -TERM "$game"
wait "$game" || true
