# Off like a bullet: a sharp zip and a fast whoosh (0.5 s).
gen zip.wav 0.2 sine 2500:300 fade 0 0.2 0.1
whoosh w.wav 0.45 400 6000
mix out.wav -v 0.7 zip.wav -v 1 w.wav
