# A fighting cry as they leap: short, sharp, rising.
scream out.wav 420 900 0.55
