# e_fuerza: Zada and Vod brawl across the screen, every blow a white flash.
# python3 fuerza.py <media-src/art>
import sys, math
from rig import *

ART = sys.argv[1]
D = f'{ART}/e_fuerza'
S_Z = 1.45   # character scale in this set piece


def zada_stand(frame=0):
    # boxing stance facing right; his back at canvas x ~8, shoulders at y ~48 (the pivot)
    b = zada_full(5 if False else 2, lean=8, frame=frame, tails_level=1,
                  legs=(((10, 17), (16, 36), 0), ((-8, 17), (-16, 36), 0)),
                  arms=(((20, -14), (30, -26)), ((8, -10), (22, -22))))
    return g(b, f'translate(52 118) scale({S_Z})')


def zada():
    put(f'{D}/zada.svg', 120, 190, zada_stand(),
        'Zada squaring up, facing right; pivot (8, 48) = his back at shoulder height.')


def zada_pelea():
    # a spinning fighting ball: Zada tucked, fists and boots out, tails whipping round; centre (51, 67)
    o = []
    cx, cy = 51, 67
    o.append(circ(cx, cy, 40, '#FFFFFF', stroke=False).replace('/>', ' opacity="0.55"/>'))
    for a in (0, 120, 240):
        x0, y0 = rot(cx + 44, cy, a, cx, cy)
        x1, y1 = rot(cx + 30, cy - 30, a, cx, cy)
        o.append(line(f'M{x0:.1f},{y0:.1f} Q{x1:.1f},{y1:.1f} {cx + (x1 - cx) * 0.2:.1f},{cy + (y1 - cy) * 0.2 - 1:.1f}', 3, OL).replace('/>', ' opacity="0.6"/>'))
    body = zada_full(3, lean=40, tails_level=4,
                     legs=(((20, -6), (12, 8), 60), ((14, 2), (2, 12), 30)),
                     arms=(((30, -10), (40, -22)), ((8, -20), (-8, -30))))
    o.append(g(body, f'translate({cx - 20} {cy + 26}) scale(1.05)'))
    put(f'{D}/zada_pelea.svg', 102, 134, ''.join(o),
        'Zada as a spinning fighting ball; pivot (51, 67) is its centre (the code spins it).')


def vod_stand():
    # facing left (mirrored), fists up; his back at canvas x ~71
    b = vod_full(2, base=(0, 0), ctrl=(-2, -30), top=(4, -60),
                 arms=((12, -30, 24, -42, -3), (-10, -30, 18, -44, -4)))
    return g(b, f'translate(48 108) scale(-1.3 1.3)')


def vod():
    put(f'{D}/vod.svg', 90, 130, vod_stand(), 'Vod squaring up, facing left; pivot x 71 = his back; bottom at y 124 level with Zada\'s soles.')


def vod_pelea():
    # a flying head-butt to the left, tail whipping behind; pivot (93, -5) above his tail
    for i in range(3):
        w = (-6, 0, 6)[i]
        b = vod_full(3, base=(-44, -16 + w), ctrl=(-10, 4 - w * 0.5), top=(32, -2), foot=False, frame=i,
                     arms=((18, -4, 36, -18, -3), (4, 6, 26, 20, 3)))
        b = vod_full(3, base=(-40, -14 + w), ctrl=(-8, 4 - w * 0.5), top=(30, -2), foot=False, frame=i, face_rot=15,
                     arms=((16, -4, 34, -18, -3), (2, 6, 24, 20, 3)))
        put(f'{D}/vod_pelea{i + 1:04d}.svg', 170, 100, g(b, 'translate(80 56) scale(-1.3 1.3)'),
            'Vod flying head first to the left, tail wriggling (3-frame loop).')


def brillo():
    # the flash of a blow, played once: a white star bursts and breaks up
    n = 6
    for i in range(n):
        t = i / (n - 1)
        o = []
        c = 90
        r1 = 30 + 55 * min(1, t * 1.6)
        r0 = r1 * (0.42 if i < 3 else 0.6 + 0.3 * t)
        pts = []
        for k in range(16):
            r = r1 if k % 2 == 0 else r0
            a = math.radians(-90 + k * 22.5 + 8 * i)
            pts.append(f'{c + r * math.cos(a):.1f},{c + r * math.sin(a):.1f}')
        if i < 5:
            o.append(f'<polygon points="{" ".join(pts)}" fill="#FFFFFF" {S}/>')
            o.append(circ(c, c, r0 * 0.6, '#FFF4B0', stroke=False))
        for k in range(8):     # flying sparks
            a = math.radians(k * 45 + 20)
            d0, d1 = 40 + 40 * t, 52 + 36 * t
            o.append(line(f'M{c + d0 * math.cos(a):.1f},{c + d0 * math.sin(a):.1f} L{c + d1 * math.cos(a):.1f},{c + d1 * math.sin(a):.1f}',
                          4 - 2 * t, OL))
        if i >= 4:
            for k in range(5):
                a = math.radians(k * 72 + 10)
                o.append(star(c + 60 * math.cos(a), c + 60 * math.sin(a), 9 - 3 * (i - 4), '#FFFFFF'))
        put(f'{D}/brillo{i + 1:04d}.svg', 180, 180, ''.join(o), 'Flash of a blow, 180 x 180, centre pivot; played once.')


def todo():
    W, H = 624, 426
    o = [f'<rect width="{W}" height="{H}" fill="#F5C400"/>']
    # a sunburst behind the clash
    for k in range(18):
        a0, a1 = math.radians(k * 20), math.radians(k * 20 + 10)
        o.append(f'<path d="M312,230 L{312 + 700 * math.cos(a0):.0f},{230 + 700 * math.sin(a0):.0f} '
                 f'L{312 + 700 * math.cos(a1):.0f},{230 + 700 * math.sin(a1):.0f} Z" fill="#FFDE4D"/>')
    o.append('<ellipse cx="312" cy="400" rx="300" ry="34" fill="#C98B4A" stroke="#2B1A0E" stroke-width="3"/>')
    o.append('<ellipse cx="312" cy="396" rx="280" ry="22" fill="#D9A066"/>')
    # a dust cloud of the brawl
    for (x, y, r) in ((220, 300, 60), (300, 270, 70), (390, 300, 60), (260, 350, 50), (360, 350, 55)):
        o.append(circ(x, y, r, '#E9E4DC'))
    for (x, y, r) in ((220, 300, 57), (300, 270, 67), (390, 300, 57), (260, 350, 47), (360, 350, 52)):
        o.append(circ(x, y, r, '#E9E4DC', stroke=False))
    o.append(g(zada_stand(), 'translate(60 150) scale(1.45)'))
    o.append(g(vod_stand(), 'translate(420 170) scale(1.45)'))
    o.append(g(inner(f'{D}/brillo0002.svg'), 'translate(222 120) scale(1)'))
    o.append(g(inner(f'{D}/zada_pelea.svg'), 'translate(260 230) rotate(30 51 67) scale(0.9)'))
    for (x, y, r) in ((110, 60, 0), (520, 70, 20), (540, 280, -10), (80, 300, 15)):
        o.append(star(x, y, 16, '#FFFFFF', r))
    o.append(f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="17" fill="none" stroke="#2B1A0E" stroke-width="3"/>')
    put(f'{D}/todo.svg', W, H, '<clipPath id="c"><rect width="624" height="426" rx="18"/></clipPath>' +
        f'<g clip-path="url(#c)">{"".join(o)}</g>', 'Title card: Zada and Vod square up in a dust cloud, a blow flashing.')


if __name__ == '__main__':
    os.makedirs(D, exist_ok=True)
    write(f'{D}/atlas.txt', 'out=clasico/especiales/e_fuerza\n')
    zada(); zada_pelea(); vod(); vod_pelea(); brillo(); todo()
