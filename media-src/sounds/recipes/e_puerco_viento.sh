# A huge gust of wind, the wolf's blow (1.4 s).
whoosh w.wav 1.4 120 2500
gen base.wav 1.4 brownnoise lowpass 500 fade h 0.3 1.4 0.7
mix out.wav -v 1 w.wav -v 0.7 base.wav
