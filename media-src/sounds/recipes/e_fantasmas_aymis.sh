# A weeping ghost: a long, falling, sobbing "aaay" with trembling vibrato.
gen a.wav 1.5 sawtooth 700:380
fx a.wav b.wav bend $(vib 1.5 7 90) sinc 400-1600 tremolo 4 50
fx b.wav out.wav fade h 0.1 1.5 0.6 reverb 70 pad 0 0.3
