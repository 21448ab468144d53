# Building up the force (classic): a charging tone rising for about a second.
gen a.wav 1.0 sawtooth 180:1100 lowpass 3000 tremolo 14 40
gen b.wav 1.0 sine 360:2200
mix m.wav -v 0.7 a.wav -v 0.5 b.wav
fx m.wav out.wav fade q 0.05 1.0 0.08
