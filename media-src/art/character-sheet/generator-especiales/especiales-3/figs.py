# Full-body Zada and Vod for the terror set pieces, built from the riders' generator parts
# (same head, faces, colours and outline), plus small shared helpers.
import math, os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'generator'))
from lib import *          # noqa: E402,F401
from chars import *        # noqa: E402,F401

PANTS, PANTS_D = '#6B4A2E', '#5A3C24'
NIGHT, NIGHT2, NIGHT3 = '#1E0E2E', '#3A1D4F', '#4C1F00'
GRAVE, GRAVE_D = '#8A8FA3', '#6C7086'
SLIME, SLIME_D = '#7CFF3A', '#52C51E'
GHOST, GHOST_D = '#F2F7FF', '#B9C7E6'
PUMPKIN, PUMPKIN_D = '#FF7A1A', '#CC5A0A'
MOON, MOON_D = '#FFF3C4', '#E8D58E'
BLACK, BLACK_D = '#26262E', '#18181E'
CAPE, CAPE_D = '#7A1F8A', '#5A136A'
CAPE_IN = '#D7261E'


def place(content, x, y, s=1.0, rot=0.0, sx=None):
    sx = s if sx is None else sx
    return g(content, f'translate({x:.1f} {y:.1f}) rotate({rot:.1f}) scale({sx:.3f} {s:.3f})')


def recolor(text, mapping):
    for a, b in mapping.items():
        text = text.replace(f'"{a}"', f'"{b}"')
    return text


def limb(x0, y0, ang, bend, l1, l2, col, w=6.5):
    """Two-segment limb from (x0,y0); ang 0 = straight down, positive swings forward (+x)."""
    a = math.radians(ang)
    kx, ky = x0 + l1 * math.sin(a), y0 + l1 * math.cos(a)
    b = math.radians(ang - bend)
    fx, fy = kx + l2 * math.sin(b), ky + l2 * math.cos(b)
    d = f'M{x0:.1f},{y0:.1f} L{kx:.1f},{ky:.1f} L{fx:.1f},{fy:.1f}'
    return line(d, w + 5, OL) + line(d, w, col), (fx, fy), b


def zleg(hx, hy, ang, bend, col=PANTS):
    s, (fx, fy), b = limb(hx, hy, ang, bend, 18, 18, col, 7)
    # boot points along the foot direction (forward = +x rotated with the shin)
    c, si = math.cos(b), math.sin(b)
    bx, by = fx + 5 * c, fy - 5 * si
    s += ell(bx, by + 1, 8, 4.5, HAIR, w=2.5, rot=-math.degrees(b))
    return s


def zarm(x0, y0, x1, y1, bend=0):
    return arm(x0, y0, x1, y1, bend)


def zada_fig(level=1, frame=0, legs=((-20, -30), (25, 10)), arms=((114, 62, 104, 84, -3), (128, 62, 138, 84, 3)),
             tails=1, head_rot=0, hat='', torso_extra='', nframes=4, headless=False):
    """Zada standing in the sheet's side-view space: feet near (122, 120), head centre (122, 36)."""
    o = []
    (ba, bb), (fa, fb) = legs
    o.append(zarm(*arms[0]))
    o.append(zleg(117, 80, ba, bb, PANTS_D))
    o.append(zleg(127, 80, fa, fb, PANTS))
    hr = f'rotate({head_rot} 121 54)'
    if not headless:
        o.append(g(zada_tails(tails, frame, nframes=nframes) + zada_knot(), hr))
    o.append(p('M106,82 L105,60 Q107,55.5 114,55.5 L129,55.5 Q135,55.5 137,60 L136,82 Z', SHIRT))
    o.append(pn('M130,57 Q135,56.5 136.5,60.5 L134.5,80.5 L130,80.5 Z', SHIRT_D))
    o.append(p('M106,78 L136,78 L136,84 L106,84 Z', PANTS))
    o.append(torso_extra)
    if not headless:
        o.append(g(zada_neck() + zada_head(level, frame) + hat, hr))
    o.append(zarm(*arms[1]))
    return ''.join(o)


def vod_fig(level=1, frame=0, arms=((80, 62, 90, 74, 2),), back_arm=None, squash=1.0, extra='', palette=None):
    """Vod standing, sheet side-view space: bottom centre (66, 101)."""
    o = []
    if back_arm:
        o.append(vod_arm(*back_arm))
    body = []
    body.append(p('M47,88 Q38,96 46,101 Q60,104 86,100 Q96,96 86,88 Z', VOD_D))
    body.append(p('M49,94 L49,46 C49,26 83,26 83,46 L84,94 Q66,99 49,94 Z', VOD))
    body.append(pn('M76,34 C82,40 83,44 83,48 L83,93 L78,94 C80,70 80,45 76,34 Z', VOD_D))
    body.append(p('M48.6,53 Q66,56 83.4,52 L83.6,60 Q66,63 48.4,60 Z', BELLY, 'stroke-width="2.5"'))
    body.append(line('M51,37 Q54,31 60,29', 2.5, '#A6DC72'))
    body.append(extra)
    body.append(face_vod(level, frame))
    b = ''.join(body)
    if squash != 1.0:
        b = g(b, f'translate(66 101) scale({2 - squash:.3f} {squash:.3f}) translate(-66 -101)')
    o.append(b)
    for a in arms:
        o.append(vod_arm(*a))
    s = ''.join(o)
    return recolor(s, palette) if palette else s


def bat(cx, cy, s=1.0, flap=0.0, col=BLACK, eyes=True):
    """A cartoon bat, wings up (flap 0) to down (flap 1)."""
    up = -14 + 22 * flap
    w = (f'M0,0 Q-10,{up - 6:.1f} -26,{up:.1f} Q-24,{up + 8:.1f} -30,{up + 12:.1f} Q-22,{up + 10:.1f} -19,{up + 16:.1f} '
         f'Q-14,{up + 10:.1f} -8,6 Z')
    o = p(w, col) + g(p(w, col), 'scale(-1 1)')
    o += ell(0, 2, 8, 9, col)
    o += p('M-6,-5 L-5,-13 L-1,-7 Z', col, 'stroke-width="2"') + p('M6,-5 L5,-13 L1,-7 Z', col, 'stroke-width="2"')
    if eyes:
        o += circ(-3, 0, 2.2, '#FFE14D', stroke=False) + circ(3, 0, 2.2, '#FFE14D', stroke=False)
        o += pn('M-2,6 L-1,9 L0,6 Z', WHITE) + pn('M0,6 L1,9 L2,6 Z', WHITE)
    return place(o, cx, cy, s)


def moon(cx, cy, r):
    return (circ(cx, cy, r, MOON) + pn(f'M{cx + r * 0.2},{cy - r * 0.95} A{r},{r} 0 0 1 {cx + r * 0.2},{cy + r * 0.95} '
                                       f'A{r * 0.8},{r * 0.95} 0 0 0 {cx + r * 0.2},{cy - r * 0.95} Z', MOON_D) +
            circ(cx - r * 0.35, cy - r * 0.2, r * 0.14, MOON_D, stroke=False) +
            circ(cx + r * 0.05, cy + r * 0.4, r * 0.1, MOON_D, stroke=False))


def tomb(x, y, w, h):
    o = p(f'M{x},{y + h} L{x},{y + w / 2} A{w / 2},{w / 2} 0 0 1 {x + w},{y + w / 2} L{x + w},{y + h} Z', GRAVE)
    o += pn(f'M{x + w * 0.7},{y + w * 0.12} A{w / 2},{w / 2} 0 0 1 {x + w - 1.5},{y + w / 2} L{x + w - 1.5},{y + h - 1.5} '
            f'L{x + w * 0.72},{y + h - 1.5} Z', GRAVE_D)
    o += line(f'M{x + w * 0.5},{y + h * 0.25} L{x + w * 0.5},{y + h * 0.6} M{x + w * 0.32},{y + h * 0.36} L{x + w * 0.68},{y + h * 0.36}', 2.5)
    return o


def card(body, bg=NIGHT, ground=NIGHT3, gy=340, moon_at=(520, 90), stars=True, W=624, H=426):
    """Title-card cover: rounded night panel, clipped."""
    o = [f'<defs><clipPath id="cc"><rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="22"/></clipPath></defs>']
    inner = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{bg}"/>',
             f'<rect x="0" y="{H * 0.45:.0f}" width="{W}" height="{H}" fill="{NIGHT2}"/>']
    if stars:
        import random
        r = random.Random(7)
        for _ in range(26):
            x, y = r.uniform(10, W - 10), r.uniform(10, H * 0.5)
            inner.append(circ(x, y, r.uniform(1.2, 2.6), '#FFF3C4', stroke=False))
    if moon_at:
        inner.append(moon(moon_at[0], moon_at[1], 44))
    if ground is not None:
        inner.append(p(f'M-10,{gy} Q{W * 0.3},{gy - 22} {W * 0.6},{gy - 6} Q{W * 0.85},{gy + 6} {W + 10},{gy - 12} L{W + 10},{H + 10} L-10,{H + 10} Z', ground))
    inner.append(body)
    o.append(g(''.join(inner)).replace('<g>', '<g clip-path="url(#cc)">', 1))
    o.append(f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="22" fill="none" stroke="{OL}" stroke-width="3"/>')
    return svg(W, H, ''.join(o))


def out_dir(art, atlas):
    d = os.path.join(art, atlas)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, 'atlas.txt'), 'w') as f:
        f.write(f'out=terror/especiales/{atlas}\n')
    return d


def save(d, name, w, h, body, comment=''):
    write(os.path.join(d, name + '.svg'), svg(w, h, body, comment=comment))


def frames(d, prefix, w, h, bodies, comment=''):
    for i, b in enumerate(bodies, 1):
        save(d, f'{prefix}{i:04d}', w, h, b, comment)
