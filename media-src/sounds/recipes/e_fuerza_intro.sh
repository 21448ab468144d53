# The brawl begins: a boxing bell, ding-ding.
bell b1.wav 1300 0.45
bell b2.wav 1300 0.8
at b2.wav 0.22 b2d.wav
mix out.wav -v 1 b1.wav -v 1 b2d.wav
