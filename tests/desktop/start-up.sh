#!/usr/bin/env bash
# Whatever lies where the real program's files belong, its start ends: in the lobby, or in a failure that says why.
source "$(dirname "$0")/common.sh"
start_display

# A pipe would block the read, and an endless device would fill the memory; either is no save.
for odd in pipe endless; do
  rm -rf "$data"
  mkdir "$data"
  if [[ $odd == pipe ]]; then mkfifo "$data/save.dat"; else ln -s /dev/zero "$data/save.dat"; fi
  launch
  kill -TERM "$game"
  wait "$game" || fail "with a $odd for a save, SIGTERM ended it with status $?"
  [[ -p $data/save.dat.damaged-1 || -L $data/save.dat.damaged-1 ]] || fail "the $odd was not set aside"
done

# Game data that cannot be read: the program is copied, for its assets lie beside it.
mkdir "$work/game"
cp "$build/velkaro" "$work/game/"
cp -as "$build/assets" "$work/game/assets"
rm "$work/game/assets/data/GameData"
mkdir "$work/game/assets/data/GameData"
status=0
timeout 60 "$work/game/velkaro" --data-dir "$data" --size $size >"$work/log" 2>&1 || status=$?
((status != 124)) || fail "it waited on the loading screen"
((status != 0)) || fail "it ended as if nothing were wrong"
grep -q "GameData" "$work/log" || fail "it did not say what was wrong"
echo "Each start ended, and the one that could not start said why"
