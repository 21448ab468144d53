# Rock guitar riff (loop, 2 s): a bar of overdriven power-chord eighths at 120 bpm.
LOOP=1   # played repeatedly: baked to join cleanly
SLOT=11025
ins_power() { local s; s=$(st "$2")
  gen "$1.a.wav" "${3}s" pluck "%$s"; gen "$1.b.wav" "${3}s" pluck "%$((s+7))"; gen "$1.c.wav" "${3}s" pluck "%$((s+12))"
  mix "$1.m.wav" "$1.a.wav" "$1.b.wav" "$1.c.wav"
  fx "$1.m.wav" "$1" overdrive 25 lowpass 4000 fade l 0.002 "${3}s" "$(calc "$3/$RATE*0.7")"; }
voice g.wav ins_power "$SLOT" E2 E2 G2 E2 A2 E2 D2 B1
voice d.wav ins_drum "$SLOT" k s k s k s k s
mix out.wav -v 1 g.wav -v 0.5 d.wav
