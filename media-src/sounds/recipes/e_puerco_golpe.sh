# The house gives way: splintering wood knocks over a heavy crash.
wood w1.wav 200; wood w2.wav 260; wood w3.wav 170; wood w4.wav 310
at w2.wav 0.06 v2.wav; at w3.wav 0.15 v3.wav; at w4.wav 0.23 v4.wav
thump t.wav 80 0.5
gen crash.wav 0.8 brownnoise lowpass 3000 tremolo 17 70 fade l 0 0.8 0.75
mix out.wav -v 1 w1.wav -v 0.9 v2.wav -v 0.9 v3.wav -v 0.8 v4.wav -v 1 t.wav -v 0.8 crash.wav
