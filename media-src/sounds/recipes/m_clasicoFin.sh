# Classic end-of-launch jingle: a short happy brass fanfare (G major run up to a held chord
# with a snare roll and a cymbal-like splash), about 2.6 s.
SLOT=4725
voice lead.wav ins_brass "$SLOT" D5:2 G5:2 B5:2 D6:4 B5:2 D6:12 .:8
voice harm.wav ins_brass "$SLOT" B4:2 D5:2 G5:2 B5:4 G5:2 B5:12 .:8
voice bass.wav ins_tuba "$SLOT" G2:2 .:2 D3:2 G2:4 .:2 G2:12 .:8
voice roll.wav ins_drum "$SLOT" s:1 s:1 s:1 s:1 s:1 s:1 k:4 s:1 s:1 k:4 .:16
gen splash.wav 1.3 whitenoise highpass 5000 fade l 0 1.3 1.25 pad "$(calc "14*$SLOT/$RATE")"
mix out.wav -v 0.6 lead.wav -v 0.4 harm.wav -v 0.5 bass.wav -v 0.6 roll.wav -v 0.25 splash.wav
