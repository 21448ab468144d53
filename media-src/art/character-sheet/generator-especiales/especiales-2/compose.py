# Registration composites (not shipped): each set piece's key moment on the 1280 x 720 reference
# screen, the textures placed at the coordinates the scene code uses.
# python3 compose.py <media-src/art> <out dir>
import sys, os
ART, OUT = sys.argv[1], sys.argv[2]
W, H, C = 1280, 720, 360


def size(rel):
    import re
    t = open(f'{ART}/{rel}.svg', encoding='utf-8').read()
    m = re.search(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"', t)
    return float(m.group(1)), float(m.group(2))


def im(rel, x=0, y=0, px=0, py=0, rot=0, sx=1, sy=1):
    """Place a texture like the display list does: its pivot (px, py) at (x, y), then scale and rotation."""
    w, h = size(rel)
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({sx} {sy}) translate({-px} {-py})">'
            f'<svg width="{w}" height="{h}" viewBox="0 0 {w} {h}" overflow="hidden">{body(rel)}</svg></g>')


def body(rel):
    import re
    t = open(f'{ART}/{rel}.svg', encoding='utf-8').read()
    return re.search(r'<svg[^>]*>(.*)</svg>', t, re.S).group(1)


def sky(top='#1180F0', bottom='#C5E2FE'):
    return (f'<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs><rect width="{W}" height="{H}" fill="url(#s)"/>')


def doc(name, body):
    with open(f'{OUT}/{name}.svg', 'w', encoding='utf-8') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">{body}</svg>')


ground = f'<rect y="{H - 60}" width="{W}" height="60" fill="#6DBE45"/><rect y="{H - 60}" width="{W}" height="4" fill="#4E9A2E"/>'

# puerco: the moment of the blow (wolf on its last frame, hole shown, riders just blown out)
b = sky() + f'<rect y="{H - 40}" width="{W}" height="40" fill="#6DBE45"/>'
b += im('e_puerco/lobo0004', 20, H - 35, 0, 300)
b += im('e_puerco/casa', 220, H - 20 - 250)
b += im('e_puerco/hoyo', 340, H - 200)
for tex, rot, x, y in (('viento', -6, 188, H - 200), ('viento', -10.5, 256, H - 310), ('viento', -12.5, 320, H - 400),
                       ('viento2', -58, 136, H - 700), ('viento2', -51, 240, H - 685), ('viento2', -42, 300, H - 645)):
    hh = size(f'e_puerco/{tex}')[1]
    b += im(f'e_puerco/{tex}', x, y, 0, hh, rot)
b += im('e_puerco/gusvuela0001', 323, H - 355, rot=-37)
b += im('e_puerco/kikevuela0001', 419, H - 355, rot=35)
for k, (x, y, r) in enumerate(((120, -200, 30), (260, -330, 100), (200, -420, 200), (360, -260, -40))):
    b += im('e_puerco/paja', x, H + y, 22, 8, r)
doc('e_puerco', b)

# fuerza: both standing at the start, and the final clash in the middle with a flash
b = sky() + ground
b += im('e_fuerza/zada', 0, C - 50, 8, 48, sx=1.02)
b += im('e_fuerza/vod', W, C - 50, 71, 0, sx=1.02)
b += im('e_fuerza/vod_pelea0001', W / 2, C - 50, 93, -5)
b += f'<g transform="translate({W / 2} {C}) translate(-15 -17)">' + im('e_fuerza/zada_pelea', 0, 0, 51, 67, rot=40) + '</g>'
b += im('e_fuerza/brillo0003', W / 2 - 15, C - 17, 90, 90)
doc('e_fuerza', b)

# corre: the first caption (Zada frozen in his leap at W/2), Vod at his entry mark for scale
b = sky() + ground
zw, zh = size('e_corre/zada_salta0003')
b += im('e_corre/zada_salta0003', W / 2, H - zh - 60 - 20)
vw, vh = size('e_corre/vod_corre0001')
b += im('e_corre/vod_corre0001', 300, H - vh - 60)
zx, zy = 100, H - size('e_corre/zada_corre0001')[1] - 60
b += im('e_corre/zada_corre0001', zx, zy)
for k in range(5):
    b += im(f'e_corre/polvo{1 + k % 3}', zx + 8 - 14 * k, zy + zh - 10 - 3 * k, 20, 18, sx=1 + 0.5 * k, sy=1 + 0.5 * k)
doc('e_corre', b)

# umbra: the run (bridge, runners, railing in front, speed lines)
b = sky('#2E3A7A', '#E8843A')
for x in range(0, W + 220, 110):
    b += im('e_umbra/puente', x - 40, C - 16)
b += im('e_umbra/vod0002', 420, C - 60)
hx, hy = 560, C - 40
b += f'<g transform="translate({hx} {hy})">'
b += im('e_umbra/bandana0001', 27, 7, 104, 10, 6) + im('e_umbra/bandana0003', 27, 7, 104, 10, -4.5)
b += im('e_umbra/zada0002') + '</g>'
for x in range(0, W + 220, 110):
    b += im('e_umbra/barandal', x - 40, C - 2)
for i in range(6):
    b += im('e_umbra/speed', W - 200 - 300 * (i % 4), 50 * i + (H - 300) / 2)
doc('e_umbra', b)

# papel: the plane levelled out (tilt 0, y C), riders nave_v2 of the classic atlas on the body
b = sky()
for (x, y, s) in ((300, C - 250, 1), (W - 200, C - 100, 0.75), (30, C + 30, 0.8), (W / 2 + 100, C + 100, 0.65), (W - 50, C + 150, 1.25)):
    b += im('e_papel/avion0001', x, y, sx=s, sy=s)
b += im('e_papel/viento0009', 150, C - 150) + im('e_papel/viento0015', 0, C + 100)
b += f'<g transform="translate(640 {C}) translate(-70 -8)">'
b += im('e_papel/ala_tras', 154, 7, 152, 33) + im('e_papel/base') + im('clasico/nave_v20001', 0, -67)
b += im('e_papel/ala_frente', 86, 9, 124, 3) + '</g>'
# the same plane mid-flap (wings at 0.6, body 0.8) further down-left
b += f'<g transform="translate(300 {C + 200}) translate(-70 -8)">'
b += im('e_papel/ala_tras', 154, 7, 152, 33, sy=0.6) + im('e_papel/base', sy=0.8) + im('clasico/nave_v20002', 0, -67)
b += im('e_papel/ala_frente', 86, 9, 124, 3, sy=0.6) + '</g>'
doc('e_papel', b)
