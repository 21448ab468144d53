# The vampire: a deep "mwa-ha-ha" over a hiss.
laugh l.wav 220 5 0.2
gen hiss.wav 0.3 whitenoise highpass 3000 fade 0.02 0.3 0.2
cat_ m.wav hiss.wav l.wav
fx m.wav out.wav reverb 50 pad 0 0.2
