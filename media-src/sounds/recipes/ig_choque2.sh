# A harder crash: crunching metal over a heavy thud.
thump t.wav 80 0.4
metal m1.wav 310 0.6
metal m2.wav 520 0.4
at m2.wav 0.07 m2d.wav
gen grit.wav 0.5 brownnoise lowpass 4000 tremolo 15 60 fade l 0 0.5 0.48
mix m.wav -v 1 t.wav -v 0.6 m1.wav -v 0.5 m2d.wav -v 0.8 grit.wav
fx m.wav out.wav overdrive 5
