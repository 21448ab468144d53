# Building up the force (terror): a rising, wobbling ghostly organ swell.
gen a.wav 1.0 sine 140:560 sine 210:840
fx a.wav b.wav bend $(vib 1.0 7 40) tremolo 9 40
gen n.wav 1.0 pinknoise sinc 500-2500 fade h 0.5 1.0 0.1 vol 0.2
mix m.wav -v 1 b.wav -v 1 n.wav
fx m.wav out.wav fade q 0.1 1.0 0.08
