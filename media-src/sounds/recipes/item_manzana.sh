# Apple: a crunchy bite, three quick crisp crunches.
crunch() { gen "$1" "$2" whitenoise sinc 1200-6000 tremolo 60 70 fade l 0 "$2" "$2"; }
crunch c1.wav 0.09; crunch c2.wav 0.07; crunch c3.wav 0.11
at c2.wav 0.1 d2.wav; at c3.wav 0.19 d3.wav
thump t.wav 220 0.06
mix out.wav -v 1 c1.wav -v 0.8 d2.wav -v 0.9 d3.wav -v 0.5 t.wav
