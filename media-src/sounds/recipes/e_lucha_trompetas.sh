# The wrestling car's entrance: a bold three-voice brass fanfare (1.6 s).
SLOT=3675
voice t1.wav ins_brass "$SLOT" G5:2 G5:1 G5:1 C6:4 G5:2 C6:2 E6:8
voice t2.wav ins_brass "$SLOT" E5:2 E5:1 E5:1 G5:4 E5:2 G5:2 C6:8
voice t3.wav ins_tuba  "$SLOT" C3:2 C3:1 C3:1 E3:4 C3:2 E3:2 C3:8
voice dr.wav ins_drum  "$SLOT" k:2 s:1 s:1 k:4 s:2 s:2 k:8
mix out.wav -v 0.6 t1.wav -v 0.5 t2.wav -v 0.5 t3.wav -v 0.6 dr.wav
