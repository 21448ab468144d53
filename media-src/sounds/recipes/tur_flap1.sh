# Wing-flapping loop (2 s): eight leathery wing beats, each a thump of air with a flutter.
LOOP=1   # played repeatedly: baked to join cleanly
flap() { gen "$1.a.wav" 0.16 pinknoise sinc 200-1400 fade q 0.02 0.16 0.13
         gen "$1.b.wav" 0.1 sine 90:60 fade l 0 0.1 0.09
         mix "$1" -v 1 "$1.a.wav" -v 0.6 "$1.b.wav"; }
flap f.wav
fit f.wav beat.wav 11025
cat_ out.wav beat.wav beat.wav beat.wav beat.wav beat.wav beat.wav beat.wav beat.wav
