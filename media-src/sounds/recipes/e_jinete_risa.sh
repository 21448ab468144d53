# The horseman laughs: a booming, echoing "ha ha ha".
laugh l.wav 180 6 0.18
fx l.wav out.wav overdrive 4 reverb 70 pad 0 0.3
