# An over-strong kick: a heavy, overdriven thump with a whoosh after it.
thump t.wav 100 0.4
whoosh w.wav 0.5 300 3000
at w.wav 0.05 wd.wav
mix m.wav -v 1 t.wav -v 0.7 wd.wav
fx m.wav out.wav overdrive 10
