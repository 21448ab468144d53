# Spring: a boing, pitch climbing and wobbling as it dies away.
boing out.wav 160 420 0.7
