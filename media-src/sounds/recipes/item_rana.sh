# Frog: "rib-bit", two croaks.
croak c1.wav 130 0.16
croak c2.wav 115 0.22
at c2.wav 0.22 c2d.wav
mix out.wav -v 1 c1.wav -v 1 c2d.wav
