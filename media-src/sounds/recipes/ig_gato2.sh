# The jack cranking up (terror): a slower, creaking wooden ratchet.
parts=(); t=0
for i in $(seq 0 9); do
  wood w$i.wav $((500 + i * 25)); at w$i.wav "$t" d$i.wav; parts+=(d$i.wav)
  t=$(calc "$t + 0.09")
done
mix r.wav "${parts[@]}"
gen creak.wav 0.9 sawtooth 180:240 sinc 600-2000 tremolo 23 90 fade h 0.05 0.9 0.2
mix out.wav -v 1 r.wav -v 0.3 creak.wav
