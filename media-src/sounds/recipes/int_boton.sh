# Button click: a tiny tick and a bright 40 ms blip.
gen tick.wav 0.004 whitenoise highpass 3000 fade 0 0.004 0.003
gen blip.wav 0.04 sine 1900:1500 fade l 0.001 0.04 0.035
mix out.wav -v 0.7 tick.wav -v 1 blip.wav
