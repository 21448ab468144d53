# Rainbow ride loop (2 s): a twinkling major arpeggio, two bars of eighths at 120 bpm.
LOOP=1   # played repeatedly: baked to join cleanly
SLOT=5512
voice arp.wav ins_stab "$SLOT" C6 E6 G6 B6 C7 B6 G6 E6 D6 F6 A6 C7 D7 C7 A6 F6
voice low.wav ins_stab "$SLOT" C5+E5+G5:8 D5+F5+A5:8
fit arp.wav a2.wav 88200; fit low.wav l2.wav 88200
mix out.wav -v 1 a2.wav -v 0.5 l2.wav
