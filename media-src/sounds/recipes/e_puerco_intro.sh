# A pig: two snorting oinks.
oink() { gen "$1" "$2" sawtooth "$3:$(calc "$3*0.8")" sinc 300-1500 tremolo 45 90 fade q 0.02 "$2" "$(calc "$2*0.4")"; }
oink o1.wav 0.2 260; oink o2.wav 0.26 240
at o2.wav 0.3 o2d.wav
mix m.wav -v 1 o1.wav -v 1 o2d.wav
fx m.wav out.wav overdrive 6
