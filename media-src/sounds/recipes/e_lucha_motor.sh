# Car engine loop (2 s): a throaty putt-putt idle, pulses at 24 Hz over a low buzz.
LOOP=1   # played repeatedly: baked to join cleanly
gen eng.wav 2 sawtooth 48 sawtooth 96 lowpass 700 tremolo 24 80
gen rattle.wav 2 brownnoise lowpass 1200 tremolo 12 60
mix m.wav -v 1 eng.wav -v 0.4 rattle.wav
fx m.wav out.wav overdrive 8
