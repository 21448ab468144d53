# Spider: a creepy scuttle of tiny legs over a sinking tone.
gen legs.wav 0.55 whitenoise sinc 2500-7000 tremolo 26 100 fade h 0.05 0.55 0.15
gen tone.wav 0.55 triangle 500:220 fade h 0.05 0.55 0.3
mix out.wav -v 1 legs.wav -v 0.4 tone.wav
