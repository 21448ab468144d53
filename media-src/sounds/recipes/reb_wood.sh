# Bounce of the coffin: a hollow wooden knock and a smaller rattle after it.
wood k1.wav 190
wood k2.wav 240
at k2.wav 0.09 k2d.wav
thump t.wav 110 0.12
mix out.wav -v 1 k1.wav -v 0.5 k2d.wav -v 0.7 t.wav
