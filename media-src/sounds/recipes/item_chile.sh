# Chili: a quick rising zip and a hot sizzle.
gen zip.wav 0.18 square 400:1600 lowpass 4000 fade 0 0.18 0.05
gen sizzle.wav 0.45 whitenoise highpass 3500 tremolo 30 40 fade l 0.02 0.45 0.4 pad 0.1
mix out.wav -v 0.6 zip.wav -v 1 sizzle.wav
