# A witch's cackle: high, nasal "hee-hee-hee" falling away, with a little echo.
laugh l.wav 900 7 0.13
fx l.wav out.wav overdrive 3 reverb 40 pad 0 0.25
