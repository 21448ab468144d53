# Bounce of the red car: a metal clang, a dull body thud under a ringing panel.
metal ring.wav 430 0.9
thump body.wav 140 0.18
mix out.wav -v 1 ring.wav -v 0.8 body.wav
