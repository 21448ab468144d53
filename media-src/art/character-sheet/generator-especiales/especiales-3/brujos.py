# e_brujos: the riders as witches on one broom, gusts of wind (long frame series), a leaf.
from figs import *

STRAW, STRAW_D = '#E0B040', '#B88A22'
STICK, STICK_D = '#8A5A2E', '#6A4220'
WIND, WIND_D = '#ECE6FA', '#B9C7E6'
LEAF, LEAF_D = '#E8782A', '#B8541A'


def witch_hat(cx, cy, s=1.0, tip=0.0):
    o = p(f'M{-14},0 Q{-6},-18 {-4 + tip},-34 Q{-12 + tip},-40 {-20 + tip * 1.5},-36 Q{-8 + tip},-44 {2 + tip},-36 Q8,-18 14,0 Z', BLACK)
    o += p('M-13,-4 Q0,-8 13,-4 L13,1 Q0,-3 -13,1 Z', CAPE, 'stroke-width="2.5"')
    o += p('M-24,1 Q0,-5 24,1 Q0,6 -24,1 Z', BLACK)
    return place(o, cx, cy, s)


def cape(x0, y0, f, length=70, col=CAPE, shade=CAPE_D):
    ph = f * math.pi / 2
    w1 = 8 * math.sin(ph)
    w2 = 8 * math.sin(ph + 1.6)
    d = (f'M{x0},{y0} Q{x0 - length * 0.4},{y0 - 6 + w1:.1f} {x0 - length},{y0 - 10 + w2:.1f} '
         f'L{x0 - length + 8},{y0 + 2 + w1:.1f} L{x0 - length - 4},{y0 + 12 + w2:.1f} '
         f'Q{x0 - length * 0.5},{y0 + 22 + w1:.1f} {x0 + 4},{y0 + 24} Z')
    return p(d, col) + pn(f'M{x0 - 4},{y0 + 20} Q{x0 - length * 0.5},{y0 + 18 + w1:.1f} {x0 - length + 2},{y0 + 11 + w2:.1f} '
                          f'L{x0 - length - 2},{y0 + 12 + w2:.1f} Q{x0 - length * 0.5},{y0 + 21 + w1:.1f} {x0 + 2},{y0 + 23} Z', shade)


def ellos(f):
    bob = (0, -2, 0, 2)[f % 4]
    o = []
    # broom: handle from the bristles (left) to the tip (right), slightly nose-up
    o.append(cape(118, 108 + bob, f, 80))
    o.append(cape(70, 104 + bob, f + 1, 60, '#2F2F3A', BLACK_D))
    o.append(p('M10,150 Q4,138 18,128 L60,132 L62,150 Q36,168 10,150 Z', STRAW))
    o.append(line('M20,140 L58,140 M18,148 L58,146', 2, STRAW_D))
    o.append(line('M40,140 L236,112', 12, OL) + line('M40,140 L236,112', 6.5, STICK))
    o.append(p('M56,129 L66,128 L68,144 L58,146 Z', '#C9A15A', 'stroke-width="2.5"'))
    # Vod behind, small, hanging on with worried eyes
    v = vod_fig(4, f, arms=((80, 62, 104, 74, -3),), extra=witch_hat(66, 32, 0.85, tip=-4 * (f % 2)))
    o.append(place(v, 88 - 66 * 0.9, 138 - 101 * 0.9 + bob, 0.9))
    # Zada astride in front, fist in the air
    arms = ((114, 62, 142, 80, 4), (128, 62, 150, 28 - 3 * (f % 2), 4))
    z = zada_fig(3, f, legs=((60, 90), (75, 95)), arms=arms, tails=4, nframes=4,
                 hat=witch_hat(122, 20, 1.05, tip=-5 * (f % 2)))
    o.append(place(z, 165 - 122 * 0.95, 128 - 82 * 0.95 + bob, 0.95))
    return ''.join(o)


def curve(kind, t):
    """Points of a gust, t in 0..1 from its leading (right) end."""
    if kind == 1:
        if t < 0.78:
            u = t / 0.78
            return 300 - 250 * u, 70 + 18 * math.sin(u * 2 * math.pi)
        u = (t - 0.78) / 0.22           # curl at the left end
        a = math.pi / 2 + u * 1.7 * math.pi
        return 50 - 26 * math.cos(a) - 0, 70 - 26 + 26 * math.sin(a) + 26 * 0
    if t < 0.75:
        u = t / 0.75
        return 220 - 160 * u, 20 + 120 * u + 10 * math.sin(u * math.pi * 2)
    u = (t - 0.75) / 0.25
    a = -math.pi / 2 - u * 1.6 * math.pi
    return 60 - 22 * math.sin(a + math.pi / 2) * 0 + 22 * math.cos(a), 140 + 22 + 22 * math.sin(a)


def streak(kind, t0, t1, w=7):
    n = 40
    pts = [curve(kind, t0 + (t1 - t0) * i / n) for i in range(n + 1)]
    d = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in pts)
    return line(d, w + 5, OL) + line(d, w, WIND)


def gust(kind, i, n):
    grow, lag = (12, 8) if kind == 1 else (7, 3)
    head = min(1.0, (i + 1) / grow)
    tail = max(0.0, min(0.9, (i - lag) / (n - lag - 1) * 0.9))
    o = streak(kind, tail, head)
    # a thinner companion streak trailing under the main one
    h2 = max(0.0, head - 0.25)
    t2 = max(0.0, tail - 0.1)
    if h2 - t2 > 0.05:
        d = []
        for k in range(21):
            x, y = curve(kind, t2 + (h2 - t2) * k / 20)
            d.append(f'{x + 6:.1f},{y + 14:.1f}')
        dd = 'M' + ' L'.join(d)
        o += line(dd, 7, OL) + line(dd, 3, WIND)
    return o


def leaf(cx=0, cy=0, s=1.0, rot=0):
    o = p('M-20,0 Q-10,-14 6,-12 Q16,-8 20,0 Q16,8 6,12 Q-10,14 -20,0 Z', LEAF)
    o += pn('M-16,3 Q-4,10 8,9 Q16,6 18,1 Q8,5 -16,3 Z', LEAF_D)
    o += line('M-18,0 Q0,-1 16,0 M-4,0 L4,-7 M4,0 L10,6', 2)
    o += line('M-20,0 L-26,3', 3)
    return place(o, cx, cy, s, rot)


def run(art):
    d = out_dir(art, 'e_brujos')
    frames(d, 'ellos', 250, 200, [ellos(f) for f in range(4)], 'Riders on the broom; pivot (125,108) at the broom middle.')
    frames(d, 'viento1', 320, 140, [gust(1, i, 21) for i in range(21)], 'Gust drawn right to left, curling at its end; 21 frames.')
    frames(d, 'viento2', 240, 190, [gust(2, i, 11) for i in range(11)], 'Steeper gust, 11 frames.')
    save(d, 'hoja', 56, 32, leaf(28, 16), 'Leaf, stem on the left.')
    b = []
    for x, y, w, h in ((40, 270, 60, 90), (470, 280, 56, 80), (540, 300, 48, 60)):
        b.append(tomb(x, y, w, h))
    b.append(place(gust(1, 12, 21), 330, 60, 0.9) + place(gust(2, 6, 11), 60, 40, 0.8) + place(gust(1, 16, 21), 20, 250, 0.7))
    b.append(place(ellos(1), 150, 90, 1.35))
    for x, y, r in ((80, 120, 30), (520, 230, -40), (300, 330, 70), (560, 70, 10), (420, 360, -20)):
        b.append(leaf(x, y, 1.1, r))
    write(os.path.join(d, 'todo.svg'), card(''.join(b), moon_at=(110, 90), gy=350))


if __name__ == '__main__':
    run(sys.argv[1])
