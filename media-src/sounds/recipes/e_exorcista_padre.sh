# The priest intones: a deep sung "aaah" on two notes with a choir-like fifth.
voice c.wav ins_brass 11025 A2:3 D3:3
voice f.wav ins_brass 11025 E3:3 A3:3
mix m.wav -v 1 c.wav -v 0.5 f.wav
fx m.wav out.wav sinc 200-1100 reverb 70
