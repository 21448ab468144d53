# The red classic car n_roja, in the vehicle's local space (texture origin at local (0, 45)).
from lib import *


def wheel(cx, cy, r=12.5):
    return (circ(cx, cy, r, TYRE) +
            pn(f'M{cx + r * 0.2},{cy + r * 0.95} A{r},{r} 0 0 0 {cx + r * 0.95},{cy + r * 0.2} '
               f'A{r * 0.8},{r * 0.8} 0 0 1 {cx + r * 0.2},{cy + r * 0.95} Z', TYRE_D) +
            circ(cx, cy, r * 0.48, STEEL, w=2.5) +
            circ(cx, cy, r * 0.16, STEEL_D, stroke=False) +
            line(f'M{cx - r * 0.3},{cy - r * 0.62} Q{cx - r * 0.62},{cy - r * 0.5} {cx - r * 0.68},{cy - r * 0.2}', 1.6, '#6A6A72'))


def body_shape():
    # rear fin, open cockpit (rim y 65), long hood, rounded nose
    return ('M8,86 L6,66 Q6,62 10,61 L16,47 Q18,44 22,45 L30,49 Q34,52 36,60 L37,64 '
            'L142,64 L146,63 Q156,62 162,70 Q168,77 166,84 Q165,88 160,88 L12,88 Q8,88 8,86 Z')


def car_body(with_wheels=True):
    o = []
    # belly turbine mount (the turbine nozzle hangs below it)
    o.append(p('M52,84 L56,93 L80,93 L84,84 Z', STEEL))
    o.append(pn('M76,85 L83,85 L79.5,91.5 L74,91.5 Z', STEEL_D))
    # exhaust pipes at the tail
    o.append(p('M2,72 L10,72 L10,78 L2,78 Z', STEEL))
    o.append(ell(2.5, 75, 1.8, 3, '#5C5C64', w=2))
    o.append(p('M3,80 L10,80 L10,85 L3,85 Z', STEEL))
    # the tub
    o.append(p(body_shape(), RED))
    # shade: lower band and fin back
    o.append(pn('M9.5,78 L165,78 Q167,83 165.5,85.5 Q164,86.5 160,86.5 L12,86.5 Q9.8,86.5 9.6,85 Z', RED_D))
    o.append(pn('M26,47.5 L30,49.5 Q33.5,52 35,60 L35.5,63 L31,63 Q30,55 26,47.5 Z', RED_D))
    # highlight stroke along the top
    o.append(line('M44,68 L138,68', 2.5, RED_HI))
    o.append(line('M18,50 L13,61', 2, RED_HI))
    # cockpit rim and seat backs
    o.append(line('M37,64 L142,64', 3))
    o.append(p('M40,64 Q40,57 45,56 L49,56 L49,64 Z', '#6B2A16'))
    o.append(p('M90,64 Q90,57 95,56 L102,56 L102,64 Z', '#6B2A16'))
    # door line, chrome strip, headlight, grille star emblem
    o.append(line('M88,66 Q86,75 90,86', 2))
    o.append(line('M20,74 L150,74', 2, '#F4F4F4'))
    o.append(line('M20,74 L150,74', 0.8, STEEL_D))
    o.append(p('M159,68 Q165,70 164.5,75 L158,74 Q157.5,70 159,68 Z', GOLD, 'stroke-width="2.5"'))
    o.append(star(66, 79, 5, WHITE))
    o.append(star(116, 79, 5, WHITE))
    # windscreen in front of the driver
    o.append(p('M150,63 L153,49 Q154,47 156,48 L158,62 Z', '#CFEAFF', 'stroke-width="2.5"'))
    o.append(line('M153.6,52 L154.8,60', 1.4, WHITE))
    if with_wheels:
        o.append(wheel(33, 83))
        o.append(wheel(135, 83))
    return ''.join(o)


def turbine_nozzle():
    # nozzle under the belly mount, opening downwards (texture origin local (31, 92))
    return (p('M58,91 L78,91 L76.5,96 L59.5,96 Z', STEEL) +
            pn('M72,92.5 L77,92.5 L75.6,95 L71,95 Z', STEEL_D) +
            ell(68, 97, 10, 3, '#4A4A52', w=2.5) +
            ell(68, 97, 6, 1.4, '#1E1E22', stroke=False))


def turbine_flame(frame):
    import math
    L = [30, 36, 27][frame % 3]
    w = [9, 10.5, 8.5][frame % 3]
    sway = [0, -2, 1.5][frame % 3]
    cx, top = 68, 98
    outer = p(f'M{cx - w},{top} Q{cx - w - 2},{top + L * 0.45} {cx - w * 0.35 + sway},{top + L * 0.8} '
              f'Q{cx + sway * 1.5},{top + L} {cx + sway},{top + L + 4} Q{cx + w * 0.5 + sway},{top + L * 0.75} '
              f'{cx + w + 1},{top + L * 0.45} Q{cx + w + 1},{top + 6} {cx + w},{top} Z', FIRE3)
    mid = pn(f'M{cx - w * 0.7},{top + 1} Q{cx - w * 0.8},{top + L * 0.45} {cx + sway * 0.6},{top + L * 0.8} '
             f'Q{cx + w * 0.7},{top + L * 0.45} {cx + w * 0.7},{top + 1} Z', FIRE2)
    core = pn(f'M{cx - w * 0.4},{top + 1} Q{cx - w * 0.4},{top + L * 0.3} {cx},{top + L * 0.5} '
              f'Q{cx + w * 0.4},{top + L * 0.3} {cx + w * 0.4},{top + 1} Z', FIRE1)
    return outer + mid + core


def car_full():
    return car_body()
