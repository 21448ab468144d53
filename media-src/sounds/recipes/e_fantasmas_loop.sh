# Ghosts swirling (loop, 2 s): two wails crossing each other, one rising as the other sinks.
LOOP=1   # played repeatedly: baked to join cleanly
wail a.wav 300 600 2
wail b.wav 650 350 2
mix m.wav -v 1 a.wav -v 0.8 b.wav
fit m.wav out.wav 88200
