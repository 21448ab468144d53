# The horse's neigh (classic stage): a bright whinny.
neigh out.wav 560 1.1
