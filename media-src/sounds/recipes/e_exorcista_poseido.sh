# Possessed growl loop (2 s): a low rasping snarl swelling twice, whole-cycle so it joins.
LOOP=1   # played repeatedly: baked to join cleanly
gen g.wav 2 sawtooth 70 sawtooth 105 sinc 150-1200 tremolo 30 70
gen br.wav 2 brownnoise sinc 200-1500 tremolo 1 50
mix m.wav -v 1 g.wav -v 0.5 br.wav
fx m.wav out.wav overdrive 12 tremolo 1 40
