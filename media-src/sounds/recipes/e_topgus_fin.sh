# The jet fires off: a roaring whoosh that flies away into the distance.
whoosh w.wav 1.3 150 5000
gen roar.wav 1.3 brownnoise lowpass 900 fade l 0 1.3 1.25
gen whine.wav 1.3 sine 2600:900 fade l 0 1.3 1.2
mix out.wav -v 1 w.wav -v 0.9 roar.wav -v 0.2 whine.wav
