# Bats flying (loop, 2 s): rapid wing flutter with little high squeaks.
LOOP=1   # played repeatedly: baked to join cleanly
gen fl.wav 2 pinknoise sinc 300-2000 tremolo 18 90
sq() { gen "$1" 0.05 sine 5200:4200 fade 0 0.05 0.03; }
sq s.wav; at s.wav 0.3 s1.wav; at s.wav 0.85 s2.wav; at s.wav 1.4 s3.wav; at s.wav 1.62 s4.wav
mix m.wav -v 1 fl.wav -v 0.4 s1.wav -v 0.4 s2.wav -v 0.4 s3.wav -v 0.4 s4.wav
fit m.wav out.wav 88200
