# Super corn: popcorn popping over an upward chime.
pop() { gen "$1" 0.025 sine "$2" fade l 0 0.025 0.024; }
pop p1.wav 900; pop p2.wav 1300; pop p3.wav 1100; pop p4.wav 1600; pop p5.wav 1250; pop p6.wav 1800
at p2.wav 0.09 q2.wav; at p3.wav 0.15 q3.wav; at p4.wav 0.26 q4.wav; at p5.wav 0.31 q5.wav; at p6.wav 0.42 q6.wav
gen chime.wav 0.7 triangle 600:2400 fade l 0 0.7 0.5
mix out.wav -v 1 p1.wav -v 1 q2.wav -v 1 q3.wav -v 1 q4.wav -v 1 q5.wav -v 1 q6.wav -v 0.5 chime.wav
