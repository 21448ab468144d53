# Test composite of the terror launch rig at the classic placements (1280 x 720 reference screen,
# ground line 670, vehicle at x 160 with its local origin (60, 89)).  Not shipped.
# Usage: python3 compose_night.py <media-src/art> <out.svg>
import math, sys
A, OUTF = sys.argv[1], sys.argv[2]
W, H, G = 1280, 720, 670


def im(rel, w, h, x=0, y=0, tr=''):
    t = f' transform="{tr}"' if tr else ''
    return f'<image href="{A}/{rel}.svg" x="{x}" y="{y}" width="{w}" height="{h}"{t}/>'


def scenery(cam=0):
    o = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1A0900"/>'
         '<stop offset="1" stop-color="#4C1F00"/></linearGradient></defs>'
         f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')
    o += im('terror/luna', 200, 200, 900, 60)
    for x in (0, 1024):
        o += im('terror/montañas', 1024, 320, x, 430)
        o += im('terror/cementerio', 1024, 220, x, 500)
        o += im('terror/pasto', 1024, 110, x, H - 110)
    return o


def vehicle(vy, clip='terror/nave_v00001', extra=''):
    # local (0,0) at (100, vy - 89)
    o = f'<g transform="translate(100 {vy - 89})">'
    o += im('comun/n_ataud_s', 60, 56, 31, 92) + im('comun/n_ataud', 170, 80, 0, 45) + im(clip, 360, 140) + extra
    return o + '</g>'


def jack(lift):
    # Gato at x 160 on the ground line, horizontal scale 0.75; finished stages at +-0.26 rad, then the current pair
    o = f'<g transform="translate(160 {G}) scale(0.75 1)">'
    a = 0
    while lift - a >= 20:
        for r in (-0.26, 0.26):
            o += im('terror/gato', 60, 8, -30, -4, f'translate(0 {-a - 10}) rotate({math.degrees(r):.2f})')
        a += 20
    rem = lift - a
    r = 0.0
    while 60 * math.sin(r) + 8 * math.cos(r) < rem:
        r += 0.01
    h = 60 * math.sin(r) + 8 * math.cos(r)
    for s in (-1, 1):
        o += im('terror/gato', 60, 8, -30, -4, f'translate(0 {-a - h / 2:.1f}) rotate({math.degrees(s * r):.2f})')
    return o + '</g>'


def arrow(deg, head='flechaFlecha', force=None):
    o = im('terror/flechaPalo', 92, 112, 75 - 46, G - 104)
    hx, hy = 75 - 18, G - 105
    g = f'<g transform="translate({hx} {hy}) rotate({deg}) translate(-25 -34)">'
    if force is None:
        g += im(f'terror/{head}', 132, 68) if head == 'flechaFlecha' else im(f'terror/{head}', 132, 106, 0, -19)
    else:
        g += im('terror/flechaFlecha', 132, 68)
        g += (f'<svg x="0" y="-19" width="{132 * force / 80:.1f}" height="106" viewBox="0 0 {132 * force / 80:.1f} 106">'
              + im('terror/flecha_explota0001', 132, 106) + '</svg>')
    return o + g + '</g>'


def horse(vy, rot=0):
    return f'<g transform="translate(-83 {vy - 33}) rotate({rot})">' + im('terror/caballo', 106, 232, -53, -37) + '</g>'


def tail(vy, name):
    return im(f'terror/{name}', 260, 360, 0, vy - 300)


def shadow():
    return im('terror/sombra0001', 126, 48, 160 - 63, H - 110 + 60 - 16)


def fuel():
    y = 379
    return (f'<rect x="16" y="{y - 154}" width="10" height="300" fill="#F5C400"/>'
            f'<rect x="16" y="{y - 54}" width="10" height="200" fill="#FF8A1A"/>' + im('terror/barra_gas', 42, 387, 0, y - 197))


scenes = []
# 1 launch start
scenes.append(scenery() + shadow() + jack(0) + arrow(90) + vehicle(G))
# 2 angle fixed at 18 deg, lifted 124, tail wrapped
vy = G - 124
scenes.append(scenery() + shadow() + jack(124) + arrow(18) + horse(vy) + tail(vy, 'cola_caballo_sale0009') + vehicle(vy))
# 3 tail coming out (frame 4), lifted 60
vy = G - 60
scenes.append(scenery() + shadow() + jack(60) + arrow(40) + horse(vy) + tail(vy, 'cola_caballo_sale0004') + vehicle(vy))
# 4 force 60: strip cut, pulling
vy = G - 124
scenes.append(scenery() + shadow() + jack(124) + arrow(18, force=60) + horse(vy) + tail(vy, 'cola_caballo_jala0005') + vehicle(vy, 'terror/nave_jala0005'))
# 5 force 100: burst frame 5, kick at -90
scenes.append(scenery() + shadow() + jack(124) + arrow(18, 'flecha_explota0005') + horse(vy, -90) + tail(vy, 'cola_caballo_sale0009') + vehicle(vy, 'terror/nave_jala0006'))
# 6 over-force burst, kick at -60, fuel bar in, flames
scenes.append(scenery() + shadow() + jack(124) + arrow(18, 'flecha_explota0008') + horse(vy, -60) + vehicle(vy, 'terror/nave2_v30001', im('terror/nave_flamas10004', 360, 140)) + fuel())

out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * 2}" height="{H * 3}" viewBox="0 0 {W * 2} {H * 3}">']
for i, s in enumerate(scenes):
    out.append(f'<svg x="{(i % 2) * W}" y="{(i // 2) * H}" width="{W}" height="{H}" viewBox="0 0 {W} {H}" overflow="hidden">{s}</svg>')
out.append('</svg>')
open(OUTF, 'w', encoding='utf-8').write('\n'.join(out))
