# A bang: used for fireworks, the jack bursting and the big hits of the specials.
# Low boom, a noise blast and a short crackle tail.
thump boom.wav 95 0.45
gen blast.wav 0.3 whitenoise lowpass 6000 fade l 0 0.3 0.28
gen crackle.wav 0.5 whitenoise highpass 2500 tremolo 43 90 fade l 0 0.5 0.45 pad 0.12
mix m.wav -v 1 boom.wav -v 0.8 blast.wav -v 0.35 crackle.wav
fx m.wav out.wav overdrive 6 reverb 25
