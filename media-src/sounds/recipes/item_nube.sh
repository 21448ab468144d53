# Cloud: a soft airy puff with a gentle major chord.
gen puff.wav 0.6 pinknoise lowpass 1500 fade h 0.08 0.6 0.45
gen pad.wav 0.6 sine 523 sine 659 sine 784 fade h 0.1 0.6 0.4
mix out.wav -v 1 puff.wav -v 0.35 pad.wav
