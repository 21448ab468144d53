# Zombies shuffling (loop, 2 s): dragging steps under a low moan swelling once.
LOOP=1   # played repeatedly: baked to join cleanly
gen moan.wav 2 sawtooth 80 sinc 150-800 tremolo 0.5 70
gen drag.wav 0.45 brownnoise sinc 200-2000 fade h 0.1 0.45 0.25
at drag.wav 0.1 d1.wav; at drag.wav 1.1 d2.wav
mix m.wav -v 1 moan.wav -v 0.8 d1.wav -v 0.8 d2.wav
fit m.wav out.wav 88200
