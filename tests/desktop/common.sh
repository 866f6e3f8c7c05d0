# Shared by the scripts that drive the real program in a real window. Their first argument is the build folder.
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d)
data=$work/data
size=360x640
game=
display=
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
# The graphics driver keeps its memory to the end, which is no leak of ours.
export ASAN_OPTIONS=detect_leaks=0
# A failed start would wait for the player to dismiss its message box: a stand-in writes the box's line down instead.
boxes=$work/boxes
export LD_PRELOAD=$build/tests/libmessage_box_stand_in.so VELKARO_MESSAGE_BOXES=$boxes
trap 'kill -KILL $game 2>/dev/null || true; kill $display 2>/dev/null || true; umount -l "$data" 2>/dev/null || true
  rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  [[ ! -f $work/log ]] || cat "$work/log" >&2
  exit 1
}

# Runs a command until it succeeds, for a minute at most.
eventually() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out: $*"
    sleep 0.02
  done
}

logged() { grep -q "$1" "$work/log"; }

start_display() {
  Xvfb -displayfd 3 -screen 0 720x1280x24 3>"$work/display" 2>/dev/null &
  display=$!
  eventually test -s "$work/display"
  export DISPLAY=:$(<"$work/display")
}

# Optionally, another build of the program.
launch() {
  : >"$work/log"
  "${1:-$build/velkaro}" --data-dir "$data" --size $size --verbose >"$work/log" 2>&1 &
  game=$!
  eventually logged "Entered LobbyScene"
  window=$(xdotool search --name '^Velkaro$' | tail -1)
}

# Runs playtest on the same data folder, with one command an argument. The real program runs on the real clock, so
# playtest does too: to a clock of January the save's dates would lie months ahead, as no save of the game's can.
play() {
  printf '%s\n' "wait-for LobbyScene" "$@" | "$build/playtest" --data-dir "$data" --size $size --clock "$(date -u +%FT%T)" -
}

saved() { play dump | grep -o "\"$1\":[0-9]*"; }

where_enter() { printf 'wait-for LobbyScene\nwait 1\nwhere Btn_Start\n' | "$build/playtest" --size $size -; }
enter_at=$(where_enter)
click_enter() {
  xdotool mousemove --window "$window" $enter_at click 1
  sleep 0.2
  logged "Entered InGameScene"
}
