# Galloping hooves (loop, 2 s): four strides of a three-beat gallop.
LOOP=1   # played repeatedly: baked to join cleanly
hoof() { wood "$1.w.wav" "$2"; thump "$1.t.wav" 90 0.08; mix "$1" -v 1 "$1.w.wav" -v 0.6 "$1.t.wav"; }
hoof h1.wav 260; hoof h2.wav 220; hoof h3.wav 300
parts=(); i=0
for s in 0 0.5 1 1.5; do
  at h1.wav "$s" a$i.wav; at h2.wav "$(calc "$s+0.1")" b$i.wav; at h3.wav "$(calc "$s+0.2")" c$i.wav
  parts+=(a$i.wav b$i.wav c$i.wav); i=$((i+1))
done
mix m.wav "${parts[@]}"
fit m.wav out.wav 88200
