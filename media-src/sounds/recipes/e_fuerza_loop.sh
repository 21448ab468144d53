# Brawl loop (2 s): a cartoon dust-up, punches and slaps in a steady scuffle.
LOOP=1   # played repeatedly: baked to join cleanly
punch() { thump "$1.t.wav" "$2" 0.14; gen "$1.s.wav" 0.05 whitenoise sinc 1000-5000 fade l 0 0.05 0.05; mix "$1" -v 1 "$1.t.wav" -v 0.6 "$1.s.wav"; }
punch p1.wav 140; punch p2.wav 180; punch p3.wav 120
parts=(); i=0
for t in 0 0.27 0.5 0.62 0.88 1.13 1.25 1.5 1.74; do
  p=p$(( i % 3 + 1 )).wav; at $p "$t" d$i.wav; parts+=(d$i.wav); i=$((i+1))
done
mix m.wav "${parts[@]}"
gen dust.wav 2 pinknoise sinc 300-2000 tremolo 6 60
mix m2.wav -v 1 m.wav -v 0.15 dust.wav
fit m2.wav out.wav 88200
