# Shared drawing helpers for the riders and the red car (vehicle local space).
import math, os

OL = '#2B1A0E'
SKIN, SKIN_D = '#D9A066', '#B07E48'
BAND, BAND_D = '#D7261E', '#A81C16'
HAIR, HAIR_D = '#5A3418', '#3E2410'
SHIRT, SHIRT_D = '#2F8FDB', '#226FB0'
VOD, VOD_D = '#7BC043', '#5A9A2E'
BELLY, BELLY_D = '#F4EBA0', '#D9CC72'
RED, RED_D, RED_HI = '#D7261E', '#A81C16', '#FF7A6E'
STEEL, STEEL_D = '#B8C0C8', '#8A949E'
TYRE, TYRE_D = '#3A3A40', '#26262B'
GOLD = '#F5C400'
MOUTH, TONGUE = '#7A1F14', '#E86A6A'
WHITE = '#FFFFFF'
FIRE1, FIRE2, FIRE3 = '#FFE14D', '#FF9A1A', '#E8401C'
SMOKE, SMOKE_D = '#E9E4DC', '#BDB5A8'

S = f'stroke="{OL}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
S2 = f'stroke="{OL}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'


def p(d, fill, extra=''):
    st = S.replace('stroke-width="3" ', '') if 'stroke-width' in extra else S
    return f'<path d="{d}" fill="{fill}" {st} {extra}/>'


def pn(d, fill, extra=''):
    """Fill only (shade shapes inside an outlined shape)."""
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def line(d, w=3, col=OL, extra=''):
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'


def circ(cx, cy, r, fill, stroke=True, w=3):
    st = f'stroke="{OL}" stroke-width="{w}"' if stroke else ''
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" {st}/>'


def ell(cx, cy, rx, ry, fill, stroke=True, w=3, rot=0):
    st = f'stroke="{OL}" stroke-width="{w}"' if stroke else ''
    tr = f' transform="rotate({rot} {cx} {cy})"' if rot else ''
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" {st}{tr}/>'


def g(content, tr=''):
    t = f' transform="{tr}"' if tr else ''
    return f'<g{t}>{content}</g>'


def svg(w, h, body, origin=(0, 0), comment=''):
    ox, oy = origin
    inner = body if (ox, oy) == (0, 0) else g(body, f'translate({-ox} {-oy})')
    c = f'<!-- {comment} -->\n' if comment else ''
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n{c}'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{inner}\n</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def star(cx, cy, r, fill=GOLD, rot=0):
    pts = []
    for i in range(10):
        a = math.radians(rot - 90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f'{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}')
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" {S2}/>'
