# Diving craft loop (2 s): a pulsing rocket rumble with a warning tone, both whole-cycle.
LOOP=1   # played repeatedly: baked to join cleanly
gen rumble.wav 2 brownnoise lowpass 800 tremolo 10 40
gen tone.wav 2 square 880 lowpass 2500 tremolo 4 100
gen whine.wav 2 sine 2400
mix out.wav -v 1 rumble.wav -v 0.25 tone.wav -v 0.15 whine.wav
