# The jet charging up: a whine climbing fast over a swelling roar (1.2 s).
gen whine.wav 1.2 sine 300:2600 sine 450:3900
gen roar.wav 1.2 brownnoise lowpass 1200 fade t 1.1 1.2 0.05
mix m.wav -v 0.6 whine.wav -v 1 roar.wav
fx m.wav out.wav fade q 0.1 1.2 0.05
