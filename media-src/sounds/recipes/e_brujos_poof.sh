# Poof! A puff of smoke with a sparkle.
gen puff.wav 0.45 pinknoise lowpass 2500 fade l 0.005 0.45 0.43
thump t.wav 150 0.15
gen sp.wav 0.4 sine 2500:4000 tremolo 25 90 fade l 0 0.4 0.38
mix out.wav -v 1 puff.wav -v 0.6 t.wav -v 0.2 sp.wav
