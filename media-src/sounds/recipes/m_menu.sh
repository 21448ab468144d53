# Menu music: a bouncy C-major loop, 126 bpm, 12 bars (22.9 s).
LOOP=1   # played repeatedly: baked to join cleanly
# Bass, off-beat chord stabs, a square lead and a kick/snare/hat kit; ends on G so it rolls back into C.
SLOT=5250            # a sixteenth at 126 bpm, in samples
BARS=12
chords=(C G Am F C G F C F G C G)
declare -A root=([C]=C3 [G]=G2 [Am]=A2 [F]=F2) fifth=([C]=G3 [G]=D3 [Am]=E3 [F]=C3) octave=([C]=C4 [G]=G3 [Am]=A3 [F]=F3)
declare -A triad=([C]=C5+E5+G5 [G]=B4+D5+G5 [Am]=C5+E5+A5 [F]=C5+F5+A5)
bass=(); stabs=(); kit=(); hats=()
for c in "${chords[@]}"; do
  bass+=("${root[$c]}:2" "${root[$c]}:2" "${fifth[$c]}:2" "${root[$c]}:2" "${octave[$c]}:2" "${root[$c]}:2" "${fifth[$c]}:2" "${root[$c]}:2")
  stabs+=(.:2 "${triad[$c]}:2" .:2 "${triad[$c]}:2" .:2 "${triad[$c]}:2" .:2 "${triad[$c]}:2")
  kit+=(k:4 s:4 k:2 k:2 s:4)
  hats+=(h:2 h:2 h:2 h:2 h:2 h:2 h:2 o:2)
done
lead=(
  E5:2 G5:2 C6:4 G5:2 E5:2 G5:4
  D5:2 G5:2 B5:4 A5:2 G5:2 D5:4
  C5:2 E5:2 A5:4 G5:2 E5:2 C5:4
  F5:2 A5:2 C6:2 A5:2 G5:4 .:4
  E5:2 G5:2 C6:4 D6:2 C6:2 G5:4
  B5:2 A5:2 G5:2 A5:2 B5:4 D6:4
  C6:2 A5:2 F5:2 A5:2 C6:2 D6:2 C6:4
  E6:4 D6:2 C6:2 G5:8
  A5:2 A5:2 C6:2 A5:2 G5:2 F5:2 E5:2 F5:2
  G5:4 B5:2 D6:2 B5:4 G5:4
  C6:2 E6:2 D6:2 C6:2 G5:2 E5:2 G5:2 C6:2
  B5:4 D6:4 G5:4 .:4
)
total=$((BARS * 16 * SLOT))
voice bass.wav ins_bass "$SLOT" "${bass[@]}"
voice stabs.wav ins_stab "$SLOT" "${stabs[@]}"
voice lead.wav ins_lead "$SLOT" "${lead[@]}"
voice kit.wav ins_drum "$SLOT" "${kit[@]}"
voice hats.wav ins_drum "$SLOT" "${hats[@]}"
for v in bass stabs lead kit hats; do check_len $v.wav "$total"; done
mix out.wav -v 0.6 bass.wav -v 0.45 stabs.wav -v 0.6 lead.wav -v 1.0 kit.wav -v 0.5 hats.wav
