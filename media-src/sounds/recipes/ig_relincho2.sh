# The ghost horse's neigh (terror stage): lower, rougher and echoing.
neigh n.wav 430 1.3
fx n.wav out.wav overdrive 4 reverb 70 60 100 pad 0 0.3
