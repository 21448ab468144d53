# Jet engine loop (2 s): a roaring blast with a steady high whine (also the sprint loop).
LOOP=1   # played repeatedly: baked to join cleanly
gen roar.wav 2 brownnoise lowpass 1500 tremolo 3 15
gen hiss.wav 2 whitenoise sinc 1500-6000 tremolo 5 20
gen whine.wav 2 sine 1700 sine 2550
mix out.wav -v 1 roar.wav -v 0.4 hiss.wav -v 0.2 whine.wav
