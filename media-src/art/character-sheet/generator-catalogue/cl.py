# Shared helpers for the catalogue art (costumes, vehicles, pickups, special icons).
# Re-uses the riders' drawing helpers and palette so every piece shares the outline and colours.
import math, os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'generator'))
from lib import *  # noqa: F401,F403  (OL, p, pn, line, circ, ell, g, svg, write, star, colours)

ART = sys.argv[1] if len(sys.argv) > 1 else os.path.abspath(os.path.join(HERE, '..', '..'))
COMUN = os.path.join(ART, 'comun')

# Zada's head in the vehicle's local space (see NOTES-riders.md): centre, radii (after the head scale)
HX, HY, HRX, HRY = 122, 36, 17.4, 18.5
EYE_FAR, EYE_NEAR = (124.2, 34.9), (133.8, 34.9)
RIM = 65

# catalogue palette additions (ART.md palettes)
CHILE, CHILE_D, CHILE_HI = '#D7261E', '#A81C16', '#FF7A6E'
CORN, CORN_D, CORN_HI = '#F5C400', '#C99A00', '#FFE88A'
HUSK, HUSK_D = '#8FC857', '#62A03A'
CLOUD, CLOUD_D = '#FFFFFF', '#D9ECFF'
CACTUS, CACTUS_D, CACTUS_HI = '#3FA34D', '#2E7D3A', '#7FD08A'
WOOD, WOOD_D = '#B38801', '#866600'
PUMPKIN, PUMPKIN_D = '#FF7A1A', '#D65A0A'
SLIME = '#7CFF3A'
GHOST, GHOST_D = '#F2F7FF', '#B9C7E6'
TOMB, TOMB_D = '#8A8FA3', '#6A6F82'
COFFIN, COFFIN_D, COFFIN_HI = '#6B4A2E', '#4E3420', '#8E6A48'
NIGHT, NIGHT_D = '#3B1F4A', '#2A1436'
PURPLE, PURPLE_D = '#7B4FC9', '#5E3AA0'
BLUE, BLUE_D = '#2F6FD8', '#2355AA'
FROG_K, FROG_K_D = '#26262E', '#15151A'
STRAW, STRAW_D = '#E8C15A', '#C49A38'
FELT, FELT_D = '#8B5A2B', '#6B4220'
GOLD_D = '#CC8A00'
PINK = '#FF8FA3'
DASH = '#6B5A4E'


def grp(content, tr):
    return f'<g transform="{tr}">{content}</g>'


def poly(pts, fill, extra=''):
    d = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in pts) + ' Z'
    return p(d, fill, extra)


def ellipse_arc_pts(cx, cy, rx, ry, a0, a1, n=24):
    """Points along an ellipse from angle a0 to a1 (degrees, y down, 0 = right, 90 = down)."""
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def d_of(pts, close=True):
    return 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in pts) + (' Z' if close else '')


def dashed(d, w=3, col=DASH, fill='none', extra=''):
    return (f'<path d="{d}" fill="{fill}" stroke="{col}" stroke-width="{w}" stroke-dasharray="6 4" '
            f'stroke-linejoin="round" stroke-linecap="round" {extra}/>')


def halo(d, w=6):
    """Soft white under-stroke that keeps a dashed outline readable on dark and light backgrounds."""
    return (f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-opacity="0.6" stroke-width="{w}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def out(name, w, h, body, origin=(0, 0), comment=''):
    write(os.path.join(COMUN, name + '.svg'), svg(w, h, body, origin=origin, comment=comment))


def sparkle(cx, cy, r, fill=WHITE, w=2):
    d = (f'M{cx},{cy - r} Q{cx + r * 0.18},{cy - r * 0.18} {cx + r},{cy} Q{cx + r * 0.18},{cy + r * 0.18} {cx},{cy + r} '
         f'Q{cx - r * 0.18},{cy + r * 0.18} {cx - r},{cy} Q{cx - r * 0.18},{cy - r * 0.18} {cx},{cy - r} Z')
    return f'<path d="{d}" fill="{fill}" stroke="{OL}" stroke-width="{w}" stroke-linejoin="round"/>'


def content_box(w, h, body, origin=(0, 0), margin=40):
    """Rendered bounding box (x0, y0, x1, y1) of body in canvas units, found with rsvg-convert + ImageMagick."""
    import subprocess, tempfile, re
    ox, oy = origin
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w + 2 * margin}" height="{h + 2 * margin}" '
           f'viewBox="{-margin} {-margin} {w + 2 * margin} {h + 2 * margin}"><g transform="translate({-ox} {-oy})">{body}</g></svg>')
    with tempfile.TemporaryDirectory() as d:
        open(d + '/a.svg', 'w').write(doc)
        subprocess.run(['rsvg-convert', '-o', d + '/a.png', d + '/a.svg'], check=True)
        g = subprocess.run(['convert', d + '/a.png', '-alpha', 'extract', '-threshold', '1%', '-format', '%@', 'info:'],
                           capture_output=True, text=True).stdout
    bw, bh, bx, by = map(int, re.match(r'(\d+)x(\d+)\+(\d+)\+(\d+)', g).groups())
    return bx - margin, by - margin, bx + bw - margin, by + bh - margin
