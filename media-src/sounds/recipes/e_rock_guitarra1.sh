# A big power chord rung out (1.5 s).
gen a.wav 1.5 pluck %-29 pluck %-22 pluck %-17 pluck %-10
fx a.wav out.wav overdrive 30 lowpass 4500 fade l 0.002 1.5 1.4
