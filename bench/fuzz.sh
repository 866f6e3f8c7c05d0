#!/usr/bin/env bash
# Builds the fuzz targets and runs each for some minutes on seeds of real files. Prints what each ran; a crash,
# a hang or a leak stops it with the input that caused it.
# Usage: bench/fuzz.sh [SECONDS_EACH [BUILD_JOBS]]
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
seconds=${1:-180}
jobs=${2:-3}
build=$root/build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Save" "$work/Documents" "$work/findings"
# Seeds: a new player's save, the published documents, the settings, and a cloud document that holds the save.
printf 'wait-for LobbyScene\n' | "$root/build/release/playtest" --data-dir "$work/game" - >/dev/null
cp "$work/game/save.dat" "$work/Save/"
cp "$root"/assets/online/*.json "$root"/assets/online/settings/*.json "$work/game/settings.json" "$work/Documents/"
python3 - "$work/game/save.dat" "$work/Documents/cloud.json" <<'PYTHON'
import base64, json, sys
data = open(sys.argv[1], "rb").read()
json.dump({"binary_str": base64.b64encode(data).decode(), "saveDate": 1, "userid": "seed"}, open(sys.argv[2], "w"))
PYTHON

for target in Save Documents; do
  "$build/${target}Fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1000000 \
    -artifact_prefix="$work/findings/" -print_final_stats=1 "$work/$target" 2>"$work/$target.log" ||
    { tail -40 "$work/$target.log"; echo "FAILED: ${target}Fuzz" >&2; exit 1; }
  echo "$target $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$') runs, no crash"
done
