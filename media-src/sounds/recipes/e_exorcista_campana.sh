# A church bell tolls (1.8 s).
bell out.wav 440 1.8
