# A zombie screech: a ragged, rasping howl.
scream s.wav 180 420 1.0
fx s.wav out.wav overdrive 15 reverb 30
