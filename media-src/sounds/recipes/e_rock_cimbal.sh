# A crash cymbal (1.5 s): bright noise and clanging partials fading out.
gen n.wav 1.5 whitenoise highpass 4000 fade l 0.001 1.5 1.5
metal m.wav 1500 1.2
mix out.wav -v 1 n.wav -v 0.3 m.wav
