# A punch: a meaty thud with a slap on top.
thump t.wav 130 0.22
gen slap.wav 0.06 whitenoise sinc 800-6000 fade l 0 0.06 0.06
mix m.wav -v 1 t.wav -v 0.8 slap.wav
fx m.wav out.wav overdrive 5
