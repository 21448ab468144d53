# Cactus: a sharp prick and a cartoon "yip" that drops.
gen prick.wav 0.05 sine 3200:2200 fade l 0 0.05 0.045
gen yip.wav 0.3 sawtooth 900:350 sinc 400-2500 fade q 0.01 0.3 0.2
at yip.wav 0.04 yipd.wav
mix out.wav -v 0.8 prick.wav -v 1 yipd.wav
