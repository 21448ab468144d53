# Paper folding: crisp crackles and a rustle.
gen r.wav 0.6 whitenoise sinc 1500-8000 tremolo 31 100 fade h 0.02 0.6 0.2
gen c.wav 0.6 whitenoise sinc 3000-9000 tremolo 13 100 fade h 0.02 0.6 0.3
mix out.wav -v 1 r.wav -v 0.6 c.wav
