# Lightning: a crack of thunder that rolls away (1.8 s).
thunder out.wav 1.8
