#!/usr/bin/env bash
# Bakes one sound: bake.sh RECIPE.sh OUT.mp3
# Runs the recipe in a scratch folder with lib.sh loaded; the recipe leaves its result in
# out.wav. That is cut to mono, high-passed against DC, given short edge fades so it starts and
# ends at silence (a recipe that sets LOOP=1 is a repeated sound: see below), normalised to
# -1 dBFS and encoded as 44.1 kHz MP3.
# The MP3 is written under a temporary name next to OUT and renamed into place.
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: bake.sh RECIPE.sh OUT.mp3" >&2
  exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
recipe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
out=$2
case $out in /*) ;; *) out=$PWD/$out ;; esac
[[ -f $recipe ]] || { echo "bake.sh: no recipe $recipe" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/soundbake.XXXXXX")
tmp=""
cleanup() { rm -rf "$work"; [[ -z $tmp ]] || rm -f "$tmp"; }
trap cleanup EXIT

BITRATE=128   # a recipe may lower it
cd "$work"
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck disable=SC1090
source "$recipe"

if [[ ! -s out.wav ]]; then
  echo "bake.sh: $recipe made no out.wav" >&2
  exit 1
fi

mkdir -p "$(dirname "$out")"
tmp=$(mktemp "$out.XXXXXX.part")
# MP3 coding moves the peak (sharp transients and bright noise overshoot), so encode, read
# the decoded peak and re-encode with a correcting gain until it sits near -1 dBFS. Raising
# is limited to 0.9 dB so the encoder's own input never clips.
fade_in=0.002 fade_out=0.005
if [[ ${LOOP:-0} == 1 ]]; then
  # A repeated sound: start and end inside the quiet release of its last 20 ms rather than on
  # the attack of its first beat, with equal edge fades, so the join is level on both sides
  # (and any gap the MP3 decoder leaves there falls in the quiet). The period is unchanged.
  S out.wav "${F[@]}" tail.wav trim -0.02
  S out.wav "${F[@]}" body.wav trim 0 -0.02
  cat_ out.wav tail.wav body.wav
  fade_in=0.008 fade_out=0.008
fi
S out.wav "${F[@]}" final.wav remix - highpass 20 fade h "$fade_in" -0 "$fade_out" norm -1
decoded_peak() {
  sox "$1" -n stat 2>&1 | awk '/(Maximum|Minimum) amplitude/ { v = $3 < 0 ? -$3 : $3; if (v > p) p = v } END { print p + 0 }'
}
gain=0
for pass in 1 2 3 4; do
  S final.wav -t mp3 -C "$BITRATE" try.mp3 gain "$gain"
  peak=$(decoded_peak try.mp3)
  awk -v p="$peak" 'BEGIN { exit !(p > 0.85 && p < 0.95) }' && break
  # a clipped decode (peak 1) hides how far over it went: then step down at least 1.5 dB
  gain=$(awk -v p="$peak" -v g="$gain" 'BEGIN { if (p <= 0) p = 1; d = 20 * log(0.8913 / p) / log(10);
    if (p >= 0.999 && d > -1.5) d = -1.5; g += d; if (g > 0.9) g = 0.9; printf "%.3f", g }')
done
mv -f try.mp3 "$tmp"
mv -f "$tmp" "$out"
tmp=""
