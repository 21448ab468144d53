# A great gong (2.5 s).
gong out.wav 110 2.5
