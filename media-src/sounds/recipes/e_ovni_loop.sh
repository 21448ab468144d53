# Saucer hum loop (2 s): a pulsing low drone with a high whine; tones and tremolos complete
LOOP=1   # played repeatedly: baked to join cleanly
# whole cycles in 2 s so the loop joins.
gen drone.wav 2 sine 150 sine 300 tremolo 4 50
gen whine.wav 2 sine 1200 tremolo 8 70
gen air.wav 2 pinknoise sinc 300-1500 tremolo 2 30
mix out.wav -v 1 drone.wav -v 0.3 whine.wav -v 0.3 air.wav
