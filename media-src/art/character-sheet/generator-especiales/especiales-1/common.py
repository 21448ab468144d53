# Shared pieces for the classic set pieces ovni, topgus, trebol, lucha and satelite.
# Reuses the riders' generator (same Zada, Vod and red car in the vehicle's local space).
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'generator'))
from lib import *          # noqa: E402,F401
from chars import *        # noqa: E402,F401
from car import car_body, wheel   # noqa: E402,F401

ART = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(HERE, '..', '..', '..'))

SKY1, SKY2 = '#1180F0', '#C5E2FE'
GRASS, GRASS_D = '#6DBE45', '#4E9A2E'
EARTH = '#C98B4A'
PINE = '#2F7D4F'
MOUNT, MOUNT_D = '#8E7CC3', '#7263A3'
CHILE = '#D7261E'
CORN, CORN_D = '#F5C400', '#C99F00'
CLOUD, CLOUD_D = '#FFFFFF', '#D9ECFF'
COIN, COIN_D = '#FFCC00', '#CC8A00'


def out(atlas, name, w, h, body, comment=''):
    write(f'{ART}/{atlas}/{name}.svg', svg(w, h, body, comment=comment))


def frames(atlas, prefix, w, h, bodies, comment=''):
    for i, b in enumerate(bodies, 1):
        out(atlas, f'{prefix}{i:04d}', w, h, b, comment)


def atlas_txt(atlas):
    write(f'{ART}/{atlas}/atlas.txt', f'out=clasico/especiales/{atlas}\n')


def car_riders(level=2, frame=0, zlevel=None, vlevel=None, blink=False):
    """Red car with both riders, vehicle local space (wheels on y ~95)."""
    zl = level if zlevel is None else zlevel
    vl = level if vlevel is None else vlevel
    return car_body() + vod(vl, frame) + zada(zl, frame, blink=blink, nframes=2)


def cloud(cx, cy, s=1.0, shade=True):
    """Flat puffy cloud, bottom flat at cy."""
    def k(v):
        return v * s
    d = (f'M{cx - k(70)},{cy} Q{cx - k(88)},{cy - k(2)} {cx - k(82)},{cy - k(20)} '
         f'Q{cx - k(76)},{cy - k(38)} {cx - k(52)},{cy - k(32)} Q{cx - k(44)},{cy - k(62)} {cx - k(12)},{cy - k(56)} '
         f'Q{cx + k(8)},{cy - k(80)} {cx + k(38)},{cy - k(58)} Q{cx + k(66)},{cy - k(62)} {cx + k(66)},{cy - k(34)} '
         f'Q{cx + k(90)},{cy - k(30)} {cx + k(86)},{cy - k(8)} Q{cx + k(84)},{cy} {cx + k(70)},{cy} Z')
    o = p(d, CLOUD)
    if shade:
        o += pn(f'M{cx - k(76)},{cy - k(8)} Q{cx},{cy - k(18)} {cx + k(82)},{cy - k(10)} '
                f'Q{cx + k(82)},{cy - k(1.5)} {cx + k(70)},{cy - k(1.5)} L{cx - k(70)},{cy - k(1.5)} '
                f'Q{cx - k(80)},{cy - k(3)} {cx - k(76)},{cy - k(8)} Z', CLOUD_D)
    return o


def sparkle(cx, cy, r, fill='#FFFFFF', w=2.5, rot=0):
    """Four-point glint."""
    q = r * 0.28
    d = (f'M{cx},{cy - r} Q{cx + q * 0.4},{cy - q * 0.4} {cx + r},{cy} Q{cx + q * 0.4},{cy + q * 0.4} {cx},{cy + r} '
         f'Q{cx - q * 0.4},{cy + q * 0.4} {cx - r},{cy} Q{cx - q * 0.4},{cy - q * 0.4} {cx},{cy - r} Z')
    tr = f' transform="rotate({rot} {cx} {cy})"' if rot else ''
    return f'<path d="{d}" fill="{fill}" stroke="{OL}" stroke-width="{w}" stroke-linejoin="round"{tr}/>'


def coin(cx, cy, r=10, tilt=1.0):
    """Gold coin seen face on (tilt squeezes it horizontally while it spins)."""
    rx = r * tilt
    o = ell(cx, cy, rx, r, COIN_D)
    o += ell(cx - rx * 0.12, cy, rx * 0.82, r * 0.82, COIN, stroke=False)
    o += line(f'M{cx - rx * 0.12},{cy - r * 0.42} L{cx - rx * 0.12},{cy + r * 0.42}', max(1.5, r * 0.2), COIN_D)
    o += line(f'M{cx - rx * 0.55},{cy - r * 0.3} Q{cx - rx * 0.5},{cy - r * 0.6} {cx - rx * 0.2},{cy - r * 0.65}',
              max(1.2, r * 0.14), '#FFF3A0')
    return o


def bg_rect(w, h, top, bottom, gid='sky'):
    """Cover background: the one allowed big gradient is the sky."""
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#{gid})"/>')


def frame_border(w, h):
    return f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="14" fill="none" stroke="{OL}" stroke-width="3"/>'


def hills(w, y, h, fill=GRASS, shade=GRASS_D, bumps=3, phase=0.0):
    pts = [f'M-10,{y + h}']
    n = 24
    for i in range(n + 1):
        x = -10 + (w + 20) * i / n
        yy = y + 14 * math.sin(i / n * bumps * math.pi * 2 + phase)
        pts.append(f'L{x:.1f},{yy:.1f}')
    pts.append(f'L{w + 10},{y + h} Z')
    d = ' '.join(pts)
    o = p(d, fill)
    o += pn(f'M-10,{y + h - 12} L{w + 10},{y + h - 12} L{w + 10},{y + h} L-10,{y + h} Z', shade)
    return o


def rays(cx, cy, n, r0, r1, fill, opacity=0.35, rot=0):
    o = []
    for i in range(n):
        a0 = math.radians(rot + i * 360 / n)
        a1 = math.radians(rot + (i + 0.5) * 360 / n)
        o.append(f'<path d="M{cx + r0 * math.cos(a0):.1f},{cy + r0 * math.sin(a0):.1f} '
                 f'L{cx + r1 * math.cos(a0):.1f},{cy + r1 * math.sin(a0):.1f} '
                 f'L{cx + r1 * math.cos(a1):.1f},{cy + r1 * math.sin(a1):.1f} '
                 f'L{cx + r0 * math.cos(a1):.1f},{cy + r0 * math.sin(a1):.1f} Z" fill="{fill}" opacity="{opacity}"/>')
    return ''.join(o)


def cover_wrap(w, h, body):
    """Clip a cover to its rounded frame."""
    return (f'<defs><clipPath id="cardclip"><rect x="0" y="0" width="{w}" height="{h}" rx="14"/></clipPath></defs>'
            f'<g clip-path="url(#cardclip)">{body}</g>')
