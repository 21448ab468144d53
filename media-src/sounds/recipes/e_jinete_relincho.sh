# The headless horseman's steed rears: a wild, echoing neigh.
neigh n.wav 480 1.2
fx n.wav out.wav overdrive 5 reverb 80 70 100 pad 0 0.4
