# Soft gliding wind (loop, 2 s): an airy breeze with a faint whistle.
LOOP=1   # played repeatedly: baked to join cleanly
gen w.wav 2 pinknoise sinc 400-2500 tremolo 1 40
gen wh.wav 2 sine 1100 tremolo 0.5 60
mix out.wav -v 1 w.wav -v 0.05 wh.wav
