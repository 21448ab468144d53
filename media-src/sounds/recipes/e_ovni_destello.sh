# A magic flash: a glittering run of high bell tones up the scale.
SLOT=1764
voice run.wav ins_stab "$SLOT" C6 E6 G6 C7 E7 G7 C8:8
gen glow.wav 0.7 sine 2093 sine 2637 sine 3136 fade h 0.05 0.7 0.5 tremolo 20 40
mix m.wav -v 1 run.wav -v 0.4 glow.wav
fx m.wav out.wav reverb 50
