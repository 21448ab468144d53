# e_ovni: the flying saucer lifts the car in its beam.
# Scene (screen 1280 x 720, centroy 360): saucer at (171, centroy - 375) rotated 29 deg; ovni_anim at (63, 46)
# and ovni_luz at (83, 83) inside it; ellos at x 121, vertically centred on centroy.
from common import *

A = 'e_ovni'
SW, SH = 300, 140          # saucer canvas; its centre line is x 150
HULL, HULL_D = '#B8C0C8', '#8A949E'
GLASS, GLASS_D = '#CFEAFF', '#9CCBEF'
ALIEN, ALIEN_D = '#8E7CC3', '#7263A3'
LIGHTS = ['#F5C400', '#FF7A1A', '#7CE0FF']
BEAM = '#FFF3A0'


def alien(cx, cy, wave=0):
    o = line(f'M{cx - 6},{cy - 14} Q{cx - 10},{cy - 24} {cx - 14},{cy - 27}', 2.5)
    o += line(f'M{cx + 6},{cy - 14} Q{cx + 10},{cy - 24} {cx + 14},{cy - 27}', 2.5)
    o += circ(cx - 14, cy - 27, 3.5, '#7CFF3A', w=2) + circ(cx + 14, cy - 27, 3.5, '#7CFF3A', w=2)
    o += p(f'M{cx - 20},{cy + 22} Q{cx - 20},{cy + 6} {cx},{cy + 6} Q{cx + 20},{cy + 6} {cx + 20},{cy + 22} Z', ALIEN)
    o += ell(cx, cy - 2, 17, 15, ALIEN)
    o += pn(f'M{cx + 8},{cy + 10} Q{cx + 17},{cy + 2} {cx + 15},{cy - 8} Q{cx + 19},{cy + 6} {cx + 6},{cy + 12} Z', ALIEN_D)
    o += ell(cx - 6.5, cy - 3, 5.5, 7, WHITE, w=2) + ell(cx + 6.5, cy - 3, 5.5, 7, WHITE, w=2)
    o += circ(cx - 5, cy - 2, 2.8, OL, stroke=False) + circ(cx + 8, cy - 2, 2.8, OL, stroke=False)
    o += line(f'M{cx - 5},{cy + 7} Q{cx},{cy + 10} {cx + 5},{cy + 7}', 2)
    # waving arm
    ax, ay = cx + 18, cy + 12
    o += line(f'M{ax},{ay} Q{ax + 8},{ay - 4 - wave} {ax + 10},{ay - 14 - wave}', 5, OL)
    o += line(f'M{ax},{ay} Q{ax + 8},{ay - 4 - wave} {ax + 10},{ay - 14 - wave}', 2.5, ALIEN)
    return o


def saucer_base():
    o = []
    # bottom hatch (the beam comes out of it)
    o.append(ell(150, 96, 52, 13, '#6E7780'))
    o.append(ell(150, 99, 36, 7, '#FFF6C0', w=2.5))
    # glass dome with the pilot
    o.append(p('M92,54 Q92,6 150,6 Q208,6 208,54 Z', GLASS))
    o.append(alien(150, 34))
    o.append(pn('M190,22 Q204,34 204,52 L196,52 Q196,36 186,26 Z', GLASS_D, 'opacity="0.8"'))
    o.append(line('M108,40 Q110,20 130,14', 3, WHITE))
    o.append(p('M92,54 Q92,6 150,6 Q208,6 208,54 Z', 'none'))
    # the disk
    o.append(ell(150, 68, 146, 28, HULL))
    o.append(pn('M6,72 Q150,104 294,72 Q290,92 150,96 Q10,92 6,72 Z', HULL_D))
    o.append(line('M8,64 Q150,36 292,64', 2, '#E6EBEF'))
    o.append(line('M20,74 Q150,96 280,74', 2.5))
    o.append(ell(150, 54, 62, 9, '#9AA4AE', w=2.5))
    # antenna on the rim
    o.append(line('M262,50 L276,30', 3))
    o.append(circ(276, 28, 4.5, '#D7261E', w=2.5))
    return ''.join(o)


def saucer_lights(frame):
    """ovni_anim: the chase of rim lights, canvas (0,0) at saucer (63, 46)."""
    o = []
    n = 7
    for i in range(n):
        t = i / (n - 1)
        x = 76 + 148 * t
        y = 78 + 9 * math.sin(t * math.pi) - 6
        col = LIGHTS[(i + frame) % 3]
        r = 7 if (i + frame) % 3 == 0 else 5.5
        if (i + frame) % 3 == 0:
            o.append(circ(x, y, r + 5, col, stroke=False).replace('/>', ' opacity="0.35"/>'))
        o.append(circ(x, y, r, col, w=2.5))
        o.append(circ(x - r * 0.35, y - r * 0.35, r * 0.3, WHITE, stroke=False))
    return g(''.join(o), 'translate(-63 -46)')


def to_local(sx, sy):
    dx, dy = sx - 171, sy - (360 - 375)
    a = math.radians(29)
    return dx * math.cos(a) + dy * math.sin(a), -dx * math.sin(a) + dy * math.cos(a)


def beam():
    """ovni_luz: canvas (0,0) at saucer (83, 83); it aims from the hatch at the riders' centre."""
    tx, ty = 150, 98
    rx, ry = to_local(121 + 89, 360)
    ax, ay = rx - tx, ry - ty
    L = math.hypot(ax, ay)
    ux, uy = ax / L, ay / L
    nx, ny = uy, -ux
    Lb = L + 95
    def pt(s, off):
        return tx + ux * s + nx * off, ty + uy * s + ny * off
    o = []
    for half0, half1, op in ((34, 132, 0.28), (24, 96, 0.32), (12, 52, 0.38)):
        a = pt(0, -half0); b = pt(0, half0); c = pt(Lb, half1); d = pt(Lb, -half1)
        e = pt(Lb + half1 * 0.25, 0)
        o.append(f'<path d="M{a[0]:.1f},{a[1]:.1f} L{b[0]:.1f},{b[1]:.1f} L{c[0]:.1f},{c[1]:.1f} '
                 f'Q{e[0]:.1f},{e[1]:.1f} {d[0]:.1f},{d[1]:.1f} Z" fill="{BEAM}" opacity="{op}"/>')
    # rings of light travelling down the beam
    for s, half in ((60, 46), (130, 70), (200, 94)):
        cx, cy = pt(s, 0)
        ang = math.degrees(math.atan2(ny, nx))
        o.append(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{half:.1f}" ry="{half * 0.16:.1f}" fill="none" '
                 f'stroke="#FFFFFF" stroke-width="3" opacity="0.7" transform="rotate({ang:.1f} {cx:.1f} {cy:.1f})"/>')
    for s, off, r in ((40, -14, 5), (110, 30, 6), (170, -40, 5), (240, 52, 7), (280, -70, 5)):
        cx, cy = pt(s, off)
        o.append(sparkle(cx, cy, r, '#FFFFFF', 2))
    return g(''.join(o), 'translate(-83 -83)')


EW, EH = 185, 104          # ellos canvas: vehicle local space shifted by (5, 2)


def ellos_art():
    o = g(car_riders(4, 0), 'translate(5 2) rotate(-4 90 60)')
    o += sparkle(12, 20, 6) + sparkle(176, 14, 5) + sparkle(170, 96, 5)
    return o


def build():
    atlas_txt(A)
    out(A, 'ovni', SW, SH, saucer_base(), 'Saucer base. Centre line x 150; the hatch is at (150, 96).')
    frames(A, 'ovni_anim', 174, 52, [saucer_lights(f) for f in range(3)],
           'Rim lights, placed at (63, 46) in the saucer.')
    out(A, 'ovni_luz', 320, 390, beam(), 'Beam, placed at (83, 83) in the saucer; aimed at the riders for the 29 deg tilt.')
    out(A, 'ellos', EW, EH, ellos_art(), 'Car and riders lifted; canvas (0,0) = vehicle local (-5,-2).')
    cover()


def cover():
    W, H = 624, 426
    o = [bg_rect(W, H, '#2A3D8F', '#7FB6F0', 'skyo')]
    for x, y, r in ((40, 40, 3), (120, 90, 2), (560, 50, 3), (480, 120, 2), (300, 30, 2), (600, 170, 2), (70, 170, 2)):
        o.append(sparkle(x, y, r * 2.2, '#FFF6C0', 1.5))
    o.append(circ(520, 78, 30, '#FFF6C0'))
    o.append(pn('M532,52 Q556,70 540,102 Q560,72 532,52 Z', '#E8D98A'))
    o.append(hills(W, 330, 100, GRASS, GRASS_D, 2, 1.0))
    o.append(p('M-10,392 L634,392 L634,436 L-10,436 Z', EARTH))
    o.append(line('M-10,392 L634,392', 3))
    o.append(line('M20,412 L80,412 M140,412 L200,412 M260,412 L320,412 M380,412 L440,412 M500,412 L560,412', 4, '#F4EBA0'))
    # saucer with beam, riders in the beam
    sx, sy = 172, 20
    o.append(g(g(beam(), 'translate(83 83)'), f'translate({sx} {sy}) rotate(12)'))
    o.append(g(saucer_base() + saucer_lights(1).replace('translate(-63 -46)', 'translate(0 0)'),
               f'translate({sx} {sy}) rotate(12)'))
    o.append(g(ellos_art(), 'translate(190 205) scale(1.25)'))
    o.append(ell(300, 393, 80, 7, '#000000', stroke=False).replace('/>', ' opacity="0.2"/>'))
    o.append(frame_border(W, H))
    out(A, 'todo', W, H, cover_wrap(W, H, ''.join(o)), 'Title card cover.')


if __name__ == '__main__':
    build()
