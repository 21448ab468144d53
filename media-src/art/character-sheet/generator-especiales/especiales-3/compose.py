# Key-moment composites of the terror set pieces at 1280 x 720 (not shipped): the atlas SVGs placed at the
# scene coordinates of the code. Usage: python3 compose.py <media-src/art> <out dir>
import os, sys
ART, OUT = sys.argv[1], sys.argv[2]
W, H, C, G = 1280, 720, 360, 670
os.makedirs(OUT, exist_ok=True)


def size(a, n):
    import re
    t = open(f'{ART}/{a}/{n}.svg').read()
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', t)
    return float(m.group(1)), float(m.group(2))


def im(a, n, x, y, tr=''):
    import re
    t = open(f'{ART}/{a}/{n}.svg').read()
    t = re.sub(r'<\?xml[^>]*\?>', '', t)
    t = re.sub(r'<!--.*?-->', '', t, flags=re.S)
    t = t.replace('<svg ', f'<svg x="{x}" y="{y}" ', 1)
    return f'<g transform="{tr}">{t}</g>' if tr else t


def scene(name, body):
    s = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">'
         f'<rect width="{W}" height="{H}" fill="#2A1233"/><rect y="{G}" width="{W}" height="{H - G}" fill="#4C1F00"/>'
         f'{body}</svg>')
    open(f'{OUT}/{name}.svg', 'w').write(s)
    os.system(f'rsvg-convert -o {OUT}/{name}.png {OUT}/{name}.svg')


a = 'e_exorcista'
bw, bh = size(a, 'cama0001'); rw, rh = size(a, 'rayo0001')
scene(a, im(a, 'rayo0005', W - rw, 75) + f'<g transform="translate({W / 4} {C - bh / 2})">' +
      im(a, 'cama0002', 0, 0) + im(a, 'padre0001', 12, -27) + '</g>')
a = 'e_brujos'
body = ''
for (n, x, y, s) in (('viento10008', W - W / 4, C / 2, 1), ('viento10014', W - W / 8, C + C / 2, 1.5), ('viento10012', W / 2, C - 50, 1),
                     ('viento20006', W - 100, C / 3, 1), ('viento20003', W - 150, H - C / 3, 1)):
    w, h = size(a, n[:-4] + '0001')
    body += f'<g transform="translate({x - (2 if n.startswith("viento1") and x == W / 2 else 1) * w} {y}) scale({s})">{im(a, n, 0, 0)}</g>'
for i, (x, y) in enumerate(((300, H / 2), (900, H / 4), (500, 3 * H / 4), (1100, 100), (700, H - 100))):
    body += im(a, 'hoja', x, y, f'rotate({i * 50} {x} {y})')
body += f'<g transform="translate({W / 2} {C}) scale(0.8) translate(-125 -108)">{im(a, "ellos0002", 0, 0)}</g>'
scene(a, body)
a = 'e_vampiros'
body = ''
for row in (0, 1):
    for k in range(6):
        body += im(a, 'murcielagos', k * 250, H / 2 - 190 + row * 200)
body += im(a, 'murcielago', 700, C) + im(a, 'murcielago', 1000, C + 70) + im(a, 'murcielago', 400, C - 200)
body += im(a, 'vod0002', 150, C - 100) + im(a, 'zada0002', 103, C - 103)
scene(a, body)
a = 'e_jinete'
hw, hh = size(a, 'caballo0001')
zw, zh = size(a, 'zada0001'); vw, vh = size(a, 'vod0001')
body = (f'<g transform="translate(400 {G - hh})">' + im(a, 'caballo0002', 0, 0) + im(a, 'brazo0002', 79, -65) + '</g>' +
        f'<g transform="translate(100 {G - hh + 20}) rotate(-46 0 {hh})">' + im(a, 'relincho0002', 0, 0) + im(a, 'brazo0001', 79, -65) + '</g>' +
        im(a, 'zada0001', 700, G + 20 - zh) + im(a, 'vod0003', 750, G - 10 - vh))
scene(a, body)
a = 'e_fantasmas'
body = f'<rect width="{W}" height="{H}" fill="#FF9A1A" opacity="0.35"/>'
for i in range(5):
    body += im(a, 'fantasma', W / 6 * (i + 1), 100 + 97 * i)
body += im(a, 'vod0002', 165, C - 30) + im(a, 'zada0002', 90, C + 50 - 120)
scene(a, body)
a = 'e_rock'
ow, oh = size(a, 'onda')
body = ''
for k in range(5):
    body += im(a, 'onda', k * 349, (H - oh) / 2 + 40)
    body += f'<g transform="translate({k * 349 - 175} {(H - oh) / 2 + oh - 40}) scale(1 -1)">{im(a, "onda", 0, 0)}</g>'
body += (f'<g transform="translate(270 {C + 100}) scale(1.5)">' + im(a, 'guitarra', 0, 0) + im(a, 'zada0002', 82, -40) +
         im(a, 'vod0002', 31, -55) + '</g>')
scene(a, body)
a = 'e_zombi'
cw, ch = size(a, 'carro'); zw, zh = size(a, 'zada0001'); vw, vh = size(a, 'vod0001')
body = im(a, 'zada0002', 400, G - 10 - zh) + im(a, 'vod0001', 430, G + 10 - vh) + im(a, 'carro', 380 - cw, G + 20 - ch)
import random
r = random.Random(3)
for i in range(1, 14):
    x, y = r.uniform(600, 1200), r.uniform(100, 600)
    body += im(a, f'pedazo{i}', x, y, f'rotate({r.uniform(0, 360):.0f} {x} {y})')
scene(a, body)
