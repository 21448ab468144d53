# Turbine loop (2 s): a steady jet whine over a roar. Every tone completes whole cycles in
LOOP=1   # played repeatedly: baked to join cleanly
# 2 s and the roar's tremolo runs at 2 Hz, so the loop's two ends meet.
gen whine.wav 2 sine 2200 sine 3300 tremolo 8 10
gen hum.wav 2 sawtooth 110 lowpass 600
gen roar.wav 2 pinknoise sinc 200-3000 tremolo 2 15
mix out.wav -v 0.35 whine.wav -v 0.35 hum.wav -v 1 roar.wav
