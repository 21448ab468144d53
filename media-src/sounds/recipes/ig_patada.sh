# The horse's kick: a hoof thump with a woody click.
thump t.wav 120 0.25
wood w.wav 700
mix out.wav -v 1 t.wav -v 0.5 w.wav
