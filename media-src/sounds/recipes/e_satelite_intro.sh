# The craft calls in: a sequence of sci-fi radio blips.
SLOT=2646
voice b.wav ins_lead "$SLOT" A6 .:1 E6 .:1 C7:2 .:2 G6 .:1 A6:4
gen st.wav 1.0 whitenoise sinc 2000-6000 tremolo 7 80 vol 0.1
mix out.wav -v 1 b.wav -v 1 st.wav
