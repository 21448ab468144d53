# The wolf howls: "a-ooooo", a rise and a long fall with vibrato through a vowel band.
gen a.wav 0.35 sawtooth 300:560
gen b.wav 1.15 sawtooth 560:330
cat_ c.wav a.wav b.wav
fx c.wav d.wav bend $(vib 1.5 6 40) sinc 300-1300 sinc 250-1800
fx d.wav out.wav fade h 0.15 1.5 0.5 reverb 50
