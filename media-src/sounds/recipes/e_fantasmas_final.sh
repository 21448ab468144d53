# The ghosts vanish: a rising whoosh into a glassy shimmer.
whoosh w.wav 1.0 200 6000
gen sh.wav 1.2 sine 1568 sine 2093 sine 2637 tremolo 15 60 fade h 0.3 1.2 0.6
mix m.wav -v 1 w.wav -v 0.4 sh.wav
fx m.wav out.wav reverb 60
