# The witches cast a spell: a dark drone, a rising swirl and glittering chimes (1.5 s).
gen drone.wav 1.5 sawtooth 73 sawtooth 110 lowpass 600 tremolo 6 40
gen swirl.wav 1.5 sine 300:2400 sine 450:3600
fx swirl.wav swv.wav bend $(vib 1.5 8 60)
SLOT=3308
voice ch.wav ins_stab "$SLOT" .:8 E6 G6 B6 E7 G7:8
mix m.wav -v 0.6 drone.wav -v 0.4 swv.wav -v 0.7 ch.wav
fx m.wav out.wav fade h 0.2 1.5 0.3 reverb 60
