# A cheeky double horn beep.
beep() { gen "$1.a.wav" 0.12 square 740 lowpass 3000; gen "$1.b.wav" 0.12 square 990 lowpass 3000; mix "$1.c.wav" "$1.a.wav" "$1.b.wav"; fx "$1.c.wav" "$1" fade 0.005 0.12 0.02; }
beep b.wav
silence gap.wav 0.08
cat_ out.wav b.wav gap.wav b.wav
