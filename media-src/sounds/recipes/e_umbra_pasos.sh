# Running across the wooden bridge: four quick footfalls on planks.
step() { wood "$1.w.wav" "$2"; thump "$1.t.wav" 100 0.1; mix "$1" -v 1 "$1.w.wav" -v 0.7 "$1.t.wav"; }
step s1.wav 210; step s2.wav 180
at s2.wav 0.22 d2.wav; at s1.wav 0.44 d3.wav; at s2.wav 0.66 d4.wav
mix out.wav s1.wav d2.wav d3.wav d4.wav
