# A startled yell, rising with a wobble.
scream out.wav 300 700 0.9
