# Tumbling through the air (loop, 2 s): a whistling swirl of wind that rises and falls twice.
LOOP=1   # played repeatedly: baked to join cleanly
gen a.wav 0.5 sine 700:1300
gen b.wav 0.5 sine 1300:700
cat_ c.wav a.wav b.wav a.wav b.wav
gen air.wav 2 pinknoise sinc 400-3000 tremolo 1 60
mix out.wav -v 0.35 c.wav -v 1 air.wav
