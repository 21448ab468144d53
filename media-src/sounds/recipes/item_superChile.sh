# Super chili: a fast rising power-up arpeggio and a burst of flame.
SLOT=2205
voice arp.wav ins_lead "$SLOT" C5 E5 G5 C6 E6 G6 C7:4
gen fire.wav 0.6 brownnoise highpass 300 lowpass 3000 tremolo 17 50 fade q 0.05 0.6 0.4 pad 0.15
mix out.wav -v 0.8 arp.wav -v 0.9 fire.wav
