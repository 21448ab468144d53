# Slime: a wet splat.
splat out.wav 0.45
