#!/usr/bin/env bash
# The real program reaches the lobby, takes a real click and quits in order on a signal or at the player's word; what it
# cannot start on, it refuses.
source "$(dirname "$0")/common.sh"

# A player who started it from a menu has no terminal: the same line must reach a message box, here the stand-in.
refuses() {
  local reason=$1 said
  shift
  : >"$boxes"
  if said=$("$@" 2>&1); then fail "it started although $reason"; fi
  [[ $said == velkaro:* && $said != *$'\n'* ]] || fail "it did not say in one line that $reason: $said"
  [[ $(<"$boxes") == "Velkaro: ${said#velkaro: }" ]] || fail "no message box said that $reason: $(<"$boxes")"
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }

"$build/velkaro" --version | grep -q '^Velkaro [0-9]' || fail "--version"
refuses "there is no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/velkaro" --data-dir "$data"
start_display
refuses "the size is nonsense" "$build/velkaro" --data-dir "$data" --size big
refuses "the data folder cannot be written" "$build/velkaro" --data-dir /proc/velkaro
cp "$build/velkaro" "$work/velkaro"
refuses "the assets are missing" "$work/velkaro" --data-dir "$data"

SDL_AUDIODRIVER=absent launch
refuses "the data folder is in use" "$build/velkaro" --data-dir "$data"
eventually click_enter

# Only a save written on the way out can be there afterwards.
rm "$data"/save*.dat
kill -TERM "$game"
wait "$game" || fail "SIGTERM ended it with status $?"
[[ -f $data/save.dat ]] || fail "it did not save on SIGTERM"
play "expect /save/LevelTryCount 1"

launch
kill -INT "$game"
eventually has_ended
wait "$game" || fail "SIGINT ended it with status $?"

# The lobby's quit prompt, confirmed, ends the program and saves on the way out, as the window's close does.
where_ok() { printf 'wait-for LobbyScene\nwait 1\nback\nwait-for PopupAlert\nwait 1\nwhere Btn_Positive\n' | "$build/playtest" --size $size -; }
ok_at=$(where_ok)
launch
sleep 1
rm -f "$data"/save*.dat
xdotool key --window "$window" Escape
sleep 1
xdotool mousemove --window "$window" $ok_at click 1
eventually has_ended
wait "$game" || fail "the quit prompt ended it with status $?"
[[ -f $data/save.dat ]] || fail "it did not save when the player quit"
