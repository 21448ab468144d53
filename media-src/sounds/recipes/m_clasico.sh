# Classic-stage music: a sunny country two-step in G, 140 bpm, 16 bars (27.4 s).
LOOP=1   # played repeatedly: baked to join cleanly
# Oom-pah tuba, off-beat chord stabs, a brassy lead with a pluck doubling an octave down,
# and a kick/snare/hat kit. The last bar sits on D so the loop falls back into G.
SLOT=4725            # a sixteenth at 140 bpm, in samples
BARS=16
chords=(G D D G G C D G C G D G C G D D)
declare -A root=([G]=G2 [D]=D2 [C]=C3) fifth=([G]=D3 [D]=A2 [C]=G2)
declare -A triad=([G]=B4+D5+G5 [D]=A4+D5+F#5 [C]=C5+E5+G5)
bass=(); stabs=(); kit=(); hats=()
for c in "${chords[@]}"; do
  bass+=("${root[$c]}:4" "${fifth[$c]}:4" "${root[$c]}:4" "${fifth[$c]}:4")
  stabs+=(.:2 "${triad[$c]}:2" .:2 "${triad[$c]}:2" .:2 "${triad[$c]}:2" .:2 "${triad[$c]}:2")
  kit+=(k:4 s:4 k:4 s:2 s:2)
  hats+=(h:2 h:2 h:2 h:2 h:2 h:2 h:2 h:2)
done
lead=(
  D5:2 G5:2 G5:2 A5:2 B5:4 G5:4
  A5:2 F#5:2 D5:4 A5:4 .:4
  F#5:2 A5:2 D6:4 C6:2 A5:2 F#5:4
  G5:8 D5:4 .:4
  B5:2 B5:2 A5:2 G5:2 D6:4 B5:4
  C6:2 B5:2 A5:2 G5:2 E5:4 G5:4
  A5:2 B5:2 C6:2 A5:2 F#5:4 D5:4
  G5:4 B5:4 G5:4 .:4
  E5:2 G5:2 C6:4 E6:2 D6:2 C6:4
  B5:2 D6:2 G6:4 D6:4 B5:4
  A5:2 C6:2 F#5:4 A5:2 G5:2 F#5:4
  G5:4 D5:4 B4:4 D5:4
  E5:2 G5:2 C6:2 E6:2 D6:4 C6:4
  B5:2 A5:2 G5:2 B5:2 D6:8
  C6:2 B5:2 A5:2 F#5:2 D5:4 F#5:4
  A5:4 C6:4 A5:4 F#5:4
)
dbl=()
for t in "${lead[@]}"; do
  n=${t%%:*}; l=${t##*:}
  if [[ $n == . ]]; then dbl+=("$t"); else dbl+=("${n%?}$(( ${n: -1} - 1 )):$l"); fi
done
total=$((BARS * 16 * SLOT))
voice bass.wav ins_tuba "$SLOT" "${bass[@]}"
voice stabs.wav ins_stab "$SLOT" "${stabs[@]}"
voice lead.wav ins_brass "$SLOT" "${lead[@]}"
voice dbl.wav ins_pluck "$SLOT" "${dbl[@]}"
voice kit.wav ins_drum "$SLOT" "${kit[@]}"
voice hats.wav ins_drum "$SLOT" "${hats[@]}"
for v in bass stabs lead dbl kit hats; do check_len $v.wav "$total"; done
mix out.wav -v 0.6 bass.wav -v 0.45 stabs.wav -v 0.5 lead.wav -v 0.35 dbl.wav -v 1.0 kit.wav -v 0.45 hats.wav
