# A blinding flash: a bright zap and a crackle.
gen zap.wav 0.3 square 3000:600 lowpass 6000 fade 0 0.3 0.2
gen cr.wav 0.4 whitenoise highpass 3000 tremolo 40 90 fade l 0 0.4 0.38
mix m.wav -v 0.7 zap.wav -v 0.6 cr.wav
fx m.wav out.wav reverb 30
