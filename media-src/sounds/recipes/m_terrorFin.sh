# Terror end-of-launch jingle: the comic sad "wah wah wah waaah" of a muted trombone sliding
# down by semitones over a spooky organ chord, about 3.6 s.
SLOT=6615
wah() { # wah OUT NOTE SLOTS VIBRATO_DEPTH
  local d; d=$(calc "$3*$SLOT/$RATE")
  gen "$1.r.wav" "$d" sawtooth "%$(st "$2")" sinc 300-1800 overdrive 2
  fx "$1.r.wav" "$1.v.wav" bend $(vib "$d" 6 "$4") tremolo 5 35 fade q 0.05 "$d" "$(calc "$d*0.3")"
  fit "$1.v.wav" "$1" "$(( $3 * SLOT ))"
}
wah w1.wav E4 4 10; wah w2.wav D#4 4 10; wah w3.wav D4 4 10; wah w4.wav C#4 12 45
cat_ lead.wav w1.wav w2.wav w3.wav w4.wav
voice pad.wav ins_organ "$SLOT" .:12 C#3+E3+G3:12
mix out.wav -v 0.8 lead.wav -v 0.45 pad.wav
