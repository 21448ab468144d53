# e_vampiros: Zada and Vod flying as vampires, bat band and a single bat.
from figs import *

BAND_BAT = '#3A2450'


def wing(x0, y0, span, flap, f):
    """Bat-wing cape spreading back (left) from the shoulders at (x0,y0); flap -1 up .. 1 down."""
    tipy = y0 - 34 + 44 * (flap + 1) / 2
    pts = [(x0, y0), (x0 - span * 0.45, tipy - 10), (x0 - span, tipy)]
    d = f'M{x0},{y0 - 4} Q{x0 - span * 0.4:.1f},{tipy - 18:.1f} {x0 - span:.1f},{tipy:.1f}'
    # scalloped lower edge back to the body
    n = 4
    for k in range(n):
        u0, u1 = k / n, (k + 1) / n
        xa = x0 - span + span * u1
        ya = tipy + (y0 + 26 - tipy) * u1
        xm = x0 - span + span * (u0 + u1) / 2
        ym = tipy + (y0 + 26 - tipy) * (u0 + u1) / 2 - 10
        d += f' Q{xm:.1f},{ym:.1f} {xa:.1f},{ya:.1f}'
    d += ' Z'
    o = p(d, BLACK)
    inner = d.replace(f'M{x0},{y0 - 4}', f'M{x0 - 4},{y0 + 2}')
    o += f'<path d="{inner}" fill="{CAPE_IN}" transform="translate({x0 * 0.28:.1f} {(y0 + 10) * 0.28:.1f}) scale(0.72)"/>'
    # wing fingers
    o += line(f'M{x0 - 6},{y0} L{x0 - span * 0.5:.1f},{(tipy + y0 + 26) / 2 - 6:.1f} M{x0 - 6},{y0} L{x0 - span * 0.8:.1f},{tipy + (y0 + 26 - tipy) * 0.25:.1f}', 2, BLACK_D)
    return o


def fangs_zada():
    return pn('M127,50 L128.5,55 L130,50 Z', WHITE) + pn('M133,50 L134.5,55 L136,50 Z', WHITE)


def zada_v(f):
    flap = (-1, -0.2, 1, 0.2)[f]
    o = wing(118, 62, 92, flap, f)
    arms = ((114, 62, 146, 70, 3), (128, 62, 156, 64, -2))
    z = zada_fig(2, f, legs=((-60, -20), (-50, -10)), arms=arms, tails=3, nframes=4)
    z += place(fangs_zada(), 122 - 122 * 1.12, 36 - 36 * 1.12, 1.12)  # head is drawn scaled about its centre
    collar = p('M104,58 L100,46 L112,54 Z', CAPE_IN, 'stroke-width="2.5"')
    o += collar
    o = g(o + z, 'rotate(18 122 80)')
    return place(o, 250 - 122, 92 - 80 - (f % 2) * 2)


def vod_v(f):
    flap = (0.2, -1, -0.2, 1)[f]
    o = wing(70, 56, 80, flap, f)
    fang = pn('M71,55 L72.5,60 L74,55 Z', WHITE) + pn('M75,55 L76.5,60 L78,55 Z', WHITE)
    v = vod_fig(3, f, arms=((80, 62, 100, 66, -2),), extra='')
    v += fang
    o += p('M50,54 L44,40 L58,50 Z', CAPE_IN, 'stroke-width="2.5"')
    o = g(o + v, 'rotate(14 66 80)')
    return place(o, 90 - 66, 100 - 80 + (f % 2) * 2)


def run(art):
    d = out_dir(art, 'e_vampiros')
    frames(d, 'vod', 200, 160, [vod_v(f) for f in range(4)], 'Vod at (150, C-100): body centre ~ (90, 100) of the canvas.')
    frames(d, 'zada', 320, 160, [zada_v(f) for f in range(4)],
           'Zada at 47 px left of Vod, 3 px higher; drawn 160 px right in his canvas so he flies ahead of Vod.')
    band = bat(50, 40, 1.5, 0.2, BAND_BAT, eyes=False) + bat(170, 70, 1.1, 0.8, BAND_BAT, eyes=False) + \
        bat(95, 130, 1.2, 0.5, BAND_BAT, eyes=False) + bat(205, 150, 0.9, 0.1, BAND_BAT, eyes=False)
    save(d, 'murcielagos', 240, 180, band, 'Background bats (one of a pair every 250 px).')
    save(d, 'murcielago', 80, 54, bat(40, 26, 1.25, 0.3), 'Single flying bat.')
    b = [tomb(30, 290, 60, 80), tomb(520, 300, 50, 70)]
    b.append(place(band, 250, 30, 0.9) + place(band, 20, 100, 0.7))
    b.append(place(vod_v(1), 70, 130, 1.6))
    b.append(place(zada_v(0), 70 - 47 * 1.6 + 40, 125, 1.6))
    b.append(bat(560, 200, 1.2, 0.2) + bat(480, 380, 1.0, 0.9))
    write(os.path.join(d, 'todo.svg'), card(''.join(b), moon_at=(480, 110), gy=360))


if __name__ == '__main__':
    run(sys.argv[1])
