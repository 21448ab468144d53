# Two witches cackling together.
laugh a.wav 950 8 0.12
laugh b.wav 760 7 0.14
at b.wav 0.06 bd.wav
mix m.wav -v 1 a.wav -v 0.8 bd.wav
fx m.wav out.wav reverb 40
