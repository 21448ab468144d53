# The jack cranking up (classic): a ratchet, clicks speeding up and climbing in pitch (0.9 s).
clk() { gen "$1" 0.02 square "$2" sinc 1500-6000 fade l 0 0.02 0.019; }
parts=(); t=0
for i in $(seq 0 13); do
  clk c$i.wav $((1400 + i * 60)); at c$i.wav "$t" d$i.wav; parts+=(d$i.wav)
  t=$(calc "$t + 0.075 - $i * 0.002")
done
mix out.wav "${parts[@]}"
