# Slipping in slime: a squelch then a wobbly sliding "wheee" downwards.
splat s.wav 0.25
gen slide.wav 0.6 sine 1200:300 fade h 0.02 0.6 0.2
fx slide.wav slidev.wav bend $(vib 0.6 9 120) tremolo 9 30
at slidev.wav 0.12 slided.wav
mix out.wav -v 1 s.wav -v 0.8 slided.wav
