# Wind over the bridge (loop, 2 s): a hollow breeze swelling once per loop.
LOOP=1   # played repeatedly: baked to join cleanly
gen w.wav 2 pinknoise sinc 250-1800 tremolo 0.5 60
gen hi.wav 2 pinknoise sinc 2000-4000 tremolo 1 80
mix out.wav -v 1 w.wav -v 0.3 hi.wav
