# Tyres screeching: a high squeal with a quick wobble and road hiss (0.9 s).
gen sq.wav 0.9 sawtooth 1900:1600 sinc 1200-4500
fx sq.wav sqv.wav bend $(vib 0.9 22 40)
gen hiss.wav 0.9 whitenoise sinc 2000-8000
mix m.wav -v 1 sqv.wav -v 0.5 hiss.wav
fx m.wav out.wav fade q 0.04 0.9 0.3
