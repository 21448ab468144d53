# A zombie rises: a low, gurgling "uuurgh".
gen g.wav 1.2 sawtooth 95:70 sinc 150-900 tremolo 18 70
fx g.wav out.wav bend $(vib 1.2 3 60) overdrive 10 fade h 0.15 1.2 0.4
