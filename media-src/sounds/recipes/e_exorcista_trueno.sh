# Thunder over the house (2 s).
thunder out.wav 2.0
