# Terror-stage music: a spooky-silly creep in A minor, 100 bpm, 8 bars (19.2 s).
LOOP=1   # played repeatedly: baked to join cleanly
# Staccato walking bass, harpsichord arpeggios, a wobbling ghost lead, organ pads,
# and a tom / wood-block "bones" kit. Ends on E so the loop falls back into Am.
SLOT=6615            # a sixteenth at 100 bpm, in samples
BARS=8
chords=(Am Am Dm Am F E Am E)
declare -A walk=(
  [Am]="A2 . C3 . E3 . D#3 E3 A2 . C3 . E3 . A3 ."
  [Dm]="D3 . F3 . A3 . G#3 A3 D3 . F3 . A3 . D3 ."
  [F]="F2 . A2 . C3 . B2 C3 F2 . A2 . C3 . F2 ."
  [E]="E2 . G#2 . B2 . A#2 B2 E2 . G#2 . B2 . D3 ."
)
declare -A arp=([Am]="A4 C5 E5 A5" [Dm]="D5 F5 A5 D6" [F]="F4 A4 C5 F5" [E]="E4 G#4 B4 E5")
declare -A pad=([Am]=A3+C4+E4 [Dm]=D4+F4+A4 [F]=F3+A3+C4 [E]=E3+G#3+B3)
bass=(); harp=(); pads=(); kit=(); bones=()
for c in "${chords[@]}"; do
  for n in ${walk[$c]}; do bass+=("$n:1"); done
  read -ra a <<<"${arp[$c]}"
  harp+=("${a[0]}:2" "${a[1]}:2" "${a[2]}:2" "${a[3]}:2" "${a[2]}:2" "${a[1]}:2" "${a[0]}:2" "${a[1]}:2")
  pads+=("${pad[$c]}:16")
  kit+=(t:4 s:4 t:2 t:2 s:4)
  bones+=(.:2 b:2 .:2 b:1 b:1 .:2 b:2 .:1 b:1 b:2)
done
lead=(
  E5:8 C5:4 A4:4
  B4:6 C5:2 B4:4 G#4:4
  A4:8 D5:4 F5:4
  E5:12 .:4
  F5:6 E5:2 D5:4 C5:4
  B4:8 G#4:4 E4:4
  A4:4 C5:4 E5:4 A5:4
  G#5:8 B4:8
)
total=$((BARS * 16 * SLOT))
voice bass.wav ins_bass "$SLOT" "${bass[@]}"
voice harp.wav ins_harp "$SLOT" "${harp[@]}"
voice pads.wav ins_organ "$SLOT" "${pads[@]}"
voice lead.wav ins_ghost "$SLOT" "${lead[@]}"
voice kit.wav ins_drum "$SLOT" "${kit[@]}"
voice bones.wav ins_drum "$SLOT" "${bones[@]}"
for v in bass harp pads lead kit bones; do check_len $v.wav "$total"; done
mix out.wav -v 0.7 bass.wav -v 0.45 harp.wav -v 0.35 pads.wav -v 0.55 lead.wav -v 0.8 kit.wav -v 0.5 bones.wav
