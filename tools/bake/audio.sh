#!/usr/bin/env bash
# Bakes one sound: a score into looping music (.ogg), or a score or recipe into an effect (.wav).
# Usage: audio.sh SOURCE OUTPUT SOUNDFONT. The source formats are described in docs/audio.md.
set -euo pipefail
# The build runs many bakes side by side; threads within each only cost time.
export LC_ALL=C OMP_NUM_THREADS=1

readonly source=$1 output=$2 soundfont=$3
readonly rate=44100
# In dB: the average of a tune, the loudest tenth of a second of an effect, and the highest peak of either.
readonly music_loudness=-21 effect_loudness=-17 ceiling=-2
# Seconds over which the end of a looping recipe blends into its start.
readonly seam=0.1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$source: $*" >&2
  exit 1
}
# Seeded noise and no dither keep the output the same from one bake to the next.
sox() { command sox -R -D -V1 "$@"; }
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# Prints the figure that sox's `stats` calls $2 for file $1, after the effects that follow.
measure() {
  sox "$1" -n "${@:3}" stats -w 0.1 2>&1 | awk -v name="$2" 'index($0, name) == 1 { print $4 }'
}

# Prints the gain that brings figure $2 of file $1 to $3 dB, or as near as the ceiling allows.
gain_to() {
  local loudness peak
  # The ear hears less of the bass and more of the treble than a meter does.
  loudness=$(measure "$1" "$2" channels 1 pad 0.5 0.5 highpass -1 120 treble 4 2000)
  peak=$(measure "$1" "Pk lev dB")
  [[ $peak != -inf ]] || fail "is silent"
  calc "($3 - ($loudness) < $ceiling - ($peak)) ? $3 - ($loudness) : $ceiling - ($peak)"
}

render_score() {
  local report
  report=$(abc2midi "$source" -o "$work/score.mid")
  if grep -E 'Error|Warning' <<<"$report" >&2; then fail "abc2midi objects to the score"; fi
  fluidsynth -niq -r $rate -g 0.3 -O float -F "$work/score.wav" -o synth.dynamic-sample-loading=1 \
    -o synth.chorus.active=0 -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 \
    -o synth.reverb.level=0.7 -o synth.polyphony=48 "$soundfont" "$work/score.mid"
  # Some of the instruments' samples sit off centre, which would thump when the sound starts or stops.
  sox "$work/score.wav" "$work/score.sox" highpass 25
}

# Prints the length of the rendered score in samples; fails unless all its voices are equally long.
score_length() {
  mftext "$work/score.mid" | awk -v rate=$rate '
    /^Header/ { sub(/.*division=/, ""); division = $0 }
    /Tempo/ { sub(/.*=/, ""); tempo = $0 }
    /Note on/ { sounding = 1 }
    /end of track/ && sounding {
      # abc2midi ends a track a few ticks late.
      sixteenths = int(substr($1, 6) * 4 / division + 0.5)
      if (common && sixteenths != common) uneven = 1
      common = sixteenths
      sounding = 0
    }
    END { if (uneven) exit 1; printf "%.0f", common / 4 * tempo / 1e6 * rate }'
}

bake_music() {
  local length gain
  render_score
  length=$(score_length) || fail "its voices differ in length"
  # What still rings after the last bar sounds over the first, as it would if the band played on.
  sox "$work/score.sox" "$work/tail.sox" trim "${length}s"
  sox -m -v 1 "$work/score.sox" -v 1 "$work/tail.sox" "$work/loop.sox" trim 0 "${length}s"
  gain=$(gain_to "$work/loop.sox" "RMS lev dB" $music_loudness)
  sox "$work/loop.sox" -C 2 --comment "" "$work/baked.ogg" gain "$gain"
}

# Prints the sox effects that give a layer of $2 seconds the envelope $1.
envelope() {
  local decay
  case $1 in
    ping)
      decay="$2 $(calc "$2 - 0.003")"
      echo "fade t 0.002 $decay fade t 0 $decay fade t 0 $decay"
      ;;
    fall) echo "fade t 0.004 $2 $(calc "$2 - 0.005")" ;;
    swell) echo "fade h $(calc "$2 * 0.35") $2 $(calc "$2 * 0.64")" ;;
    rise) echo "fade t $(calc "$2 - 0.021") $2 0.02" ;;
    flat) echo "fade t 0.005 $2 0.015" ;;
    *) fail "unknown envelope '$1'" ;;
  esac
}

# Mixes the recipe's layers into effect.sox and sets `level` and `loop` if it names them.
render_recipe() {
  local words shape effects_at start count=0 inputs=() finish=()
  while read -ra words || ((${#words[@]})); do
    case ${words[0]:-#} in
      \#*) ;;
      level) level=${words[1]} ;;
      loop) loop=${words[1]} ;;
      finish) finish=("${words[@]:1}") ;;
      [0-9]*)
        shape=$(envelope "${words[3]}" "${words[1]}")
        [[ ${words[4]} == *noise ]] && effects_at=5 || effects_at=6
        # The headroom keeps filters and the sum of the layers from clipping.
        sox -r $rate -c 1 -n "$work/layer.sox" synth "${words[1]}" "${words[@]:4:effects_at-4}" gain -12 \
          "${words[@]:effects_at}" $shape gain -n $((words[2] - 18))
        for start in ${words[0]//,/ }; do
          sox "$work/layer.sox" "$work/$((++count)).sox" pad "$start"
          inputs+=(-v 1 "$work/$count.sox")
        done
        ;;
      *) fail "cannot read the line '${words[*]}'" ;;
    esac
  done <"$source"
  ((count > 0)) || fail "has no layers"
  ((count == 1)) || inputs=(-m "${inputs[@]}")
  sox "${inputs[@]}" -c 1 "$work/effect.sox" "${finish[@]}" highpass 30
}

bake_effect() {
  local level=0 loop= gain
  if [[ $source == *.abc ]]; then
    render_score
    level=$(awk '$1 == "%level" { level = $2 } END { print level + 0 }' "$source")
    mv "$work/score.sox" "$work/effect.sox"
  else
    render_recipe
  fi

  if [[ $loop ]]; then
    sox "$work/effect.sox" "$work/body.sox" pad 0 "$loop" trim $seam "$loop" fade t 0 "$loop" $seam
    sox "$work/effect.sox" "$work/head.sox" trim 0 $seam fade t $seam pad "$(calc "$loop - $seam")"
    sox -m -v 1 "$work/body.sox" -v 1 "$work/head.sox" "$work/cut.sox" trim 0 "$loop"
  else
    sox "$work/effect.sox" "$work/cut.sox" gain -n -6 reverse silence 1 1s -52d fade t 0.01 reverse
  fi
  gain=$(gain_to "$work/cut.sox" "RMS Pk dB" "$effect_loudness + $level")
  sox "$work/cut.sox" -b 16 -e signed "$work/baked.wav" gain "$gain"
}

# Baking repeats exactly, so every build folder can share the results. The cache may be missing or read-only.
cache=${XDG_CACHE_HOME:-${HOME:-}/.cache}/velkaro-bake
cached=$cache/$(cat "$0" "$source" | sha256sum | cut -c -32).${output##*.}
baked=$work/baked.${output##*.}

if ! cp "$cached" "$baked" 2>/dev/null; then
  if [[ $output == *.ogg ]]; then bake_music; else bake_effect; fi
  { mkdir -p "$cache" && cp "$baked" "$cached.$$" && mv "$cached.$$" "$cached"; } 2>/dev/null || true
fi
mkdir -p "$(dirname "$output")"
mv "$baked" "$output"
