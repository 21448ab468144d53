# The knock-out: a huge boom with a descending "bwoww" and a ringing tail (1.3 s).
thump t.wav 70 0.7
gen drop.wav 1.2 sawtooth 500:90 lowpass 1500 fade l 0 1.2 1.1
metal ring.wav 660 1.0
mix m.wav -v 1 t.wav -v 0.5 drop.wav -v 0.3 ring.wav
fx m.wav out.wav overdrive 6 reverb 40
