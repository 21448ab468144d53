# e_papel: a big paper plane carries the riders among small paper planes, on gusts of wind.
# python3 papel.py <media-src/art>
#
# Plane registration (plane group space = the body's canvas): body "base" at (0, 0); riders "nave_v2"
# (360 x 140 clips of the classic atlas) at (0, -67), so their cockpit rim (y 65) lies at y -2, just
# above the body's top fold; back wing pivot (152, 33) at (154, 7); front wing pivot (124, 3) at (86, 9).
import sys, math
from rig import *

ART = sys.argv[1]
D = f'{ART}/e_papel'
LINE_C = '#B9D7F5'     # ruled lines of the notebook paper
MARGIN = '#F2A0A0'


def ruled(clip_id, d, ys, margin_x=None):
    o = f'<clipPath id="{clip_id}"><path d="{d}"/></clipPath><g clip-path="url(#{clip_id})">'
    o += ''.join(f'<path d="M-50,{y} L400,{y + 4}" stroke="{LINE_C}" stroke-width="2"/>' for y in ys)
    if margin_x is not None:
        o += f'<path d="M{margin_x},-20 L{margin_x + 8},120" stroke="{MARGIN}" stroke-width="2"/>'
    return o + '</g>'


BODY = 'M2,2 L186,4 Q250,8 296,18 L78,50 L2,28 Z'


def base_body():
    o = p(BODY, PAPER)
    o += pn('M2,18 L296,18 L78,50 L2,28 Z', PAPER_D)
    o += ruled('cb', BODY, (12, 24, 36, 48), 30)
    o += line('M4,17 L292,18', 2, PAPER_L)      # the centre fold
    o += p(BODY, 'none')
    return o


def base():
    put(f'{D}/base.svg', 300, 54, base_body(),
        'Paper-plane body (keel), 300 x 54, nose right; riders sit on its top fold (their rim at y -2).')


TRAS = 'M2,33 L152,33 L10,3 Z'


def ala_tras_d():
    o = p(TRAS, PAPER_D)
    o += ruled('ct', TRAS, (12, 24))
    o += line('M10,30 L130,31', 2, PAPER_L)
    o += p(TRAS, 'none')
    return o


def ala_tras():
    put(f'{D}/ala_tras.svg', 156, 36, ala_tras_d(),
        'Far wing rising behind the riders; root along y 33, pivot (152, 33).')


FRENTE = 'M2,3 L204,3 L12,70 Z'


def ala_frente_d():
    o = p(FRENTE, PAPER)
    o += pn('M2,3 L40,3 L12,70 Z', PAPER_D)
    o += ruled('cf', FRENTE, (16, 30, 44, 58), 70)
    o += line('M6,7 L180,6', 2, PAPER_L)
    o += p(FRENTE, 'none')
    return o


def ala_frente():
    put(f'{D}/ala_frente.svg', 208, 74, ala_frente_d(),
        'Near wing hanging below the fold; root along y 3, pivot (124, 3).')


def plane(scale=1.0, flex=1.0, pitch=0.0):
    """The whole paper plane (small version for the flock), in body space."""
    o = g(ala_tras_d(), f'translate(2 -26) translate(0 33) scale(1 {flex}) translate(0 -33)')
    o += base_body()
    o += g(ala_frente_d(), f'translate(-38 6) translate(0 3) scale(1 {flex}) translate(0 -3)')
    return g(o, f'rotate({pitch} 150 20) scale({scale})')


def avion():
    n = 48
    for k in range(n):
        ph = 2 * math.pi * k / n
        pitch = 5 * math.sin(ph)
        flex = 0.8 + 0.2 * math.cos(2 * ph)
        body = g(plane(1, flex, pitch), 'translate(18 40) scale(0.3)')
        put(f'{D}/avion{k + 1:04d}.svg', 130, 80, body,
            'Small paper plane of the flock: 48-frame wobble loop (pitch and wing flex), 130 x 80.')


def gust_points():
    pts = []
    for i in range(121):
        t = i / 120
        if t < 0.7:
            u = t / 0.7
            pts.append((10 + 270 * u, 96 - 26 * math.sin(u * math.pi) - 6 * u))
        else:
            u = (t - 0.7) / 0.3
            th = u * 1.7 * math.pi
            r = 28 * (1 - 0.45 * u)
            pts.append((280 + r * math.sin(th), 90 - r * (1 - math.cos(th))))
    return pts


def sub(pts, s0, s1):
    L = [0.0]
    for a, b in zip(pts, pts[1:]):
        L.append(L[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    tot = L[-1]
    keep = [pt for pt, l in zip(pts, L) if s0 * tot <= l <= s1 * tot]
    return keep


def gust(k, n=18):
    pts = gust_points()
    grow = 9
    s1 = min(1.0, (k + 1) / grow)
    s0 = max(0.0, (k + 1 - grow) / (n - grow + 1))
    o = []
    for dy, w, sc in ((0, 7, 1.0), (26, 5, 0.8)):
        seg = sub([(x * sc + (1 - sc) * 60, y + dy) for x, y in pts], s0, s1)
        if len(seg) >= 2:
            d = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in seg)
            o.append(line(d, w + 5, OL) + line(d, w, '#FFFFFF'))
            o.append(line(d, max(1.5, w - 5), CLOUD_D, 'transform="translate(0 1.5)"'))
    return ''.join(o)


def viento():
    n = 18
    for k in range(n):
        put(f'{D}/viento{k + 1:04d}.svg', 340, 140, gust(k, n),
            'Gust of wind: grows in (frames 1-9) and blows away (10-18), 340 x 140; the code adds a blank frame.')


def todo():
    W, H = 624, 426
    o = [f'<rect width="{W}" height="{H}" fill="#1180F0"/>',
         '<rect y="120" width="624" height="320" fill="#4FA3F3"/>',
         '<rect y="250" width="624" height="200" fill="#8CC4F8"/>',
         '<rect y="350" width="624" height="80" fill="#C5E2FE"/>']
    for (x, y, s) in ((60, 70, 1.0), (470, 330, 1.3), (380, 60, 0.8)):
        o.append(g('<path d="M0,30 q10,-26 40,-14 q18,-22 42,0 q26,-6 28,14 q8,4 0,10 L2,40 q-12,-4 -2,-10 Z" '
                   f'fill="#FFFFFF" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>', f'translate({x} {y}) scale({s})'))
    o.append(g(gust(6), 'translate(330 180)'))
    o.append(g(gust(12), 'translate(-40 250)'))
    for (x, y, s, r) in ((40, 300, 0.9, -8), (470, 80, 0.7, 6), (520, 260, 1.0, -4)):
        o.append(g(plane(1, 0.9, r), f'translate({x} {y}) scale({0.3 * s})'))
    big = g(ala_tras_d(), 'translate(2 -26)') + base_body() + g(riders(2, 0), 'translate(0 -67)') + \
        g(ala_frente_d(), 'translate(-38 6)')
    o.append(g(big, 'translate(120 215) rotate(-8 70 8) scale(1.45)'))
    o.append(f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="17" fill="none" stroke="#2B1A0E" stroke-width="3"/>')
    put(f'{D}/todo.svg', W, H, '<clipPath id="c"><rect width="624" height="426" rx="18"/></clipPath>' +
        f'<g clip-path="url(#c)">{"".join(o)}</g>', 'Title card: the riders fly a big notebook-paper plane among small ones.')


if __name__ == '__main__':
    os.makedirs(D, exist_ok=True)
    write(f'{D}/atlas.txt', 'out=clasico/especiales/e_papel\n')
    base(); ala_tras(); ala_frente(); avion(); viento(); todo()
