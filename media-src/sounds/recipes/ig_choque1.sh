# Crash into the ground: a thud, a gritty noise burst and falling debris.
thump t.wav 90 0.3
gen grit.wav 0.35 brownnoise lowpass 3500 fade l 0 0.35 0.33
gen debris.wav 0.4 whitenoise sinc 1500-5000 tremolo 21 95 fade l 0 0.4 0.38 pad 0.12
mix out.wav -v 1 t.wav -v 0.8 grit.wav -v 0.4 debris.wav
