#!/usr/bin/env bash
# On a file system that is really full the real program plays on, and the old save survives.
if [[ ! ${IN_OWN_NAMESPACE:-} ]]; then
  unshare --map-root-user --mount mount -t tmpfs none /tmp || { echo "Skipped: no right to mount"; exit 77; }
  IN_OWN_NAMESPACE=1 exec unshare --map-root-user --mount "$0" "$@"
fi
source "$(dirname "$0")/common.sh"

mkdir "$data"
mount -t tmpfs -o size=2m none "$data"
start_display
play "give Crystal 777"
player=$(saved UUID)
# Replacing the previous save would make just enough room for the next.
rm "$data/save.previous.dat"
cp "$data/save.dat" "$work/before"
! cat /dev/zero >"$data/ballast" 2>/dev/null

launch
eventually click_enter
kill -TERM "$game"
wait "$game" || fail "SIGTERM ended it with status $?"
logged "save.dat.tmp: No space left on device" || fail "no save met the full disk"
cmp "$work/before" "$data/save.dat" || fail "the save has changed"

rm "$data/ballast"
play "expect /save/Inventory/3001 777"
[[ $(saved UUID) == "$player" ]] || fail "the player is lost"
echo "The save survived a full disk"
