# Ghost pickup: a short spooky "wooo" with a shimmer.
wail w.wav 300 520 0.9
gen sh.wav 0.9 sine 1800 sine 2400 tremolo 12 80 fade h 0.2 0.9 0.4
mix out.wav -v 1 w.wav -v 0.15 sh.wav
