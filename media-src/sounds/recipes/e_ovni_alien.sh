# The flying saucer arrives: an alien warble, a sine swooping up and down with a fast trill.
gen a.wav 0.5 sine 500:1500
gen b.wav 0.6 sine 1500:400
cat_ c.wav a.wav b.wav
fx c.wav d.wav bend $(vib 1.1 16 200)
gen e.wav 1.1 sine 3000 tremolo 16 100 vol 0.1
mix m.wav -v 1 d.wav -v 1 e.wav
fx m.wav out.wav fade h 0.05 1.1 0.2 reverb 30
