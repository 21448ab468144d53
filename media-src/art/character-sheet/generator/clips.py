# Writes every rider clip, the car n_roja and its turbine looks.
import math, sys
from lib import *
from chars import *
from car import *

ART = sys.argv[1] if len(sys.argv) > 1 else '/work/main/media-src/art'
CW, CH = 360, 140           # shared rider canvas = vehicle local space from (0, 0)
NOTE = 'Drawn in the vehicle local space: canvas (0,0) = local (0,0); origin (60,89); body pivot (85,85).'


def rider_file(name, body):
    write(f'{ART}/clasico/{name}.svg', svg(CW, CH, body, comment=NOTE))


def frames(prefix, bodies):
    for i, b in enumerate(bodies, 1):
        rider_file(f'{prefix}{i:04d}', b)


# ---------------------------------------------------------------- car and turbines (comun)
write(f'{ART}/comun/n_roja.svg', svg(170, 80, car_body(), origin=(0, 45),
      comment='Red classic car. Pivot (85,40) = local (85,85); wheels stand on local y ~95; cockpit rim local y 65.'))
TUR = (31, 92)
TW, TH = 60, 56
write(f'{ART}/comun/n_roja_s.svg', svg(TW, TH, turbine_nozzle(), origin=TUR,
      comment='Turbine off-look: belly nozzle, canvas origin at turbine offset (31,47) in the holder = local (31,92).'))
for f in range(3):
    write(f'{ART}/comun/n_roja_t{f + 1:04d}.svg', svg(TW, TH, turbine_flame(f) + turbine_nozzle(), origin=TUR,
          comment='Turbine on-look: nozzle firing downwards (25 fps loop).'))

# ---------------------------------------------------------------- speed levels
NF = {0: 2, 1: 2, 2: 3, 3: 3, 4: 2}
for hat, pre in ((False, 'nave_v'), (True, 'nave2_v')):
    for lv in range(5):
        bodies = []
        for f in range(NF[lv]):
            blink = (lv == 0 and f == 1)
            bodies.append(riders(lv, f, hat, blink_z=blink, blink_v=False, nframes=NF[lv]))
        frames(f'{pre}{lv}', bodies)
    # menu crew still: identical to the first frame of level 0
    write(f'{ART}/comun/{pre}0.svg', svg(CW, CH, riders(0, 0, hat, nframes=NF[0]), comment=NOTE + ' Same as first frame of the level-0 clip.'))


# ---------------------------------------------------------------- pull-back (bracing)
def sweat(x, y, s=1.0):
    return p(f'M{x},{y} Q{x - 3 * s},{y + 5 * s} {x},{y + 6 * s} Q{x + 3 * s},{y + 5 * s} {x},{y} Z', '#BFE4FF', 'stroke-width="2"')


def jala_frame(i, hat):
    # frames 0-3 build up, 4/5 alternate (tremble)
    lift = [0, 1, 2, 3, 3, 3][i]
    shake = [0, 0, 0, 0, 0.8, -0.8][i]
    expr_z = 1 if i == 0 else 5
    expr_v = 2 if i == 0 else 5
    v = vod(expr_v, i)
    if shake:
        v = g(v, f'translate({shake} 0)')
    z = []
    a1, a2, L, A = TAILS[5]
    kx, ky = (106, 25) if not hat else (106, 33)
    z.append(ribbon(kx, ky, a2 + lift * 2 - 8, L * 0.85, A + (1 if i % 2 else 0), i * 2.1 + 1.2))
    z.append(ribbon(kx, ky, a1 + lift * 2 - 8, L, A, i * 2.1))
    z.append(zada_knot(hat))
    z.append(zada_torso())
    z.append(zada_neck())
    z.append(zada_head(expr_z, i, hat))
    z.append(steering())
    # both fists clamped on the wheel, elbows out
    z.append(arm(110, 60, 142, 58, bend=8 + lift) + arm(131, 60, 146, 53, bend=5 + lift))
    extra = ''
    if i >= 3:
        extra += sweat(103 + (i % 2), 18) + sweat(54, 28 + (i % 2))
    if i >= 4:
        extra += line(f'M{139 + shake},15 L{143 + shake},10 M{146},19 L{152},16', 2) + line('M46,34 L41,30 M45,41 L39,40', 2)
    return v + ''.join(z) + extra


for hat, pre in ((False, 'nave_jala'), (True, 'nave2_jala')):
    frames(pre, [jala_frame(i, hat) for i in range(6)])


# ---------------------------------------------------------------- over-force: the car bursts
def whole(level, frame, sx=1.0, sy=1.0, jitter=0):
    b = turbine_nozzle() + car_body() + riders(level, frame)
    return g(b, f'translate({60 + jitter} 92) scale({sx} {sy}) translate(-60 -92)')


def puff(cx, cy, r, col=SMOKE, shade=SMOKE_D):
    pts = []
    n = 9
    for k in range(n):
        a = 2 * math.pi * k / n
        pts.append((cx + r * math.cos(a), cy + r * 0.8 * math.sin(a)))
    d = f'M{pts[0][0]:.1f},{pts[0][1]:.1f} '
    for k in range(n):
        x1, y1 = pts[(k + 1) % n]
        d += f'A{r * 0.42:.1f},{r * 0.42:.1f} 0 0 1 {x1:.1f},{y1:.1f} '
    return p(d + 'Z', col) + pn(f'M{cx - r * 0.5},{cy + r * 0.45} Q{cx + r * 0.3},{cy + r * 0.75} {cx + r * 0.8},{cy + r * 0.2} '
                             f'Q{cx + r * 0.5},{cy + r * 0.55} {cx - r * 0.5},{cy + r * 0.45} Z', shade)


def debris(x, y, rot, kind):
    if kind == 'wheel':
        return g(wheel(0, 0, 9), f'translate({x} {y}) rotate({rot})')
    if kind == 'star':
        return star(x, y, 7, GOLD, rot)
    if kind == 'panel':
        return g(p('M-9,-5 L9,-7 L10,4 L-8,6 Z', RED) + line('M-6,-2 L6,-3', 1.6, RED_HI), f'translate({x} {y}) rotate({rot})')
    if kind == 'bolt':
        return g(p('M-3,-3 L3,-3 L3,3 L-3,3 Z', STEEL, 'stroke-width="2"'), f'translate({x} {y}) rotate({rot})')
    return ''


def crack(x, y):
    return line(f'M{x},{y} l4,5 l-3,4 l5,6', 2.2)


fz = []
fz.append(whole(4, 0, 0.95, 1.06))
fz.append(whole(4, 1, 0.90, 1.12, 1.5))
fz.append(whole(4, 0, 1.06, 0.92, -1.5))
fz.append(whole(4, 1, 1.10, 0.88) + crack(70, 68) + crack(120, 67) +
          ''.join(debris(x, y, r, 'bolt') for x, y, r in ((20, 60, 10), (150, 58, 30), (100, 96, 0))))
fz.append(puff(85, 70, 46) + puff(45, 58, 26) + puff(130, 56, 28) + star(60, 40, 8) + star(118, 34, 7, rot=20) +
          debris(10, 40, 20, 'wheel') + debris(165, 44, -30, 'wheel') + debris(150, 96, 40, 'panel') +
          debris(25, 95, -20, 'panel') + debris(95, 22, 0, 'bolt'))
fz.append(puff(70, 78, 30) + puff(120, 72, 22) + puff(40, 64, 16) + star(95, 40, 6, rot=10) + star(150, 50, 5) +
          debris(-4 + 6, 20, 60, 'wheel') + debris(182, 26, -70, 'wheel') + debris(170, 104, 90, 'panel') + debris(8, 104, -60, 'panel'))
frames('nave_fuerza', fz)


# ---------------------------------------------------------------- wreck 1: nose-down, then tipped over
def dizzy_stars(cx, cy, rx, ry, phase, n=3, r=5):
    o = ''
    for k in range(n):
        a = phase + 2 * math.pi * k / n
        o += star(cx + rx * math.cos(a), cy + ry * math.sin(a), r, GOLD, math.degrees(a))
    return o


def choque11(i):
    ph = i * 2 * math.pi / 9
    # in the car's own frame; the code turns the clip 65 deg nose-down, so the riders slump towards the nose
    v = g(vod(6, i), 'rotate(28 66 66)')
    z = g(zada_tails(6, i) + zada_knot() + zada_torso() + zada_neck() + zada_head(6, i) + steering() + zada_arms(6, i),
          'rotate(34 122 66)')
    return v + z + dizzy_stars(138, 20, 16, 6, ph) + dizzy_stars(70, 24, 12, 5, -ph, 2, 4)


frames('nave_choque11', [choque11(i) for i in range(3)])


def zada_lying(level, frame=0, face_up=True):
    """Zada on his back on the road, head to the right: head centre near local (322, 106)."""
    body = []
    body.append(p('M112,80 L110,116 L118,116 L121,80 Z', '#6B4A2E') + p('M122,80 L126,116 L134,116 L131,80 Z', '#5A3C24'))
    body.append(p('M106,114 L118,114 L118,120 L106,120 Z', HAIR) + p('M124,114 Q136,113 139,116 L139,120 L124,120 Z', HAIR))
    body.append(zada_tails(6, frame) + zada_knot())
    body.append(p('M106,82 L105,60 Q107,55.5 114,55.5 L129,55.5 Q135,55.5 137,60 L136,82 Z', SHIRT))
    body.append(p('M106,78 L136,78 L136,84 L106,84 Z', '#6B4A2E'))
    body.append(zada_neck() + zada_head(level, frame))
    body.append(arm(112, 60, 100, 82, bend=4) + arm(131, 60, 146, 76, bend=-4))
    return ''.join(body)


def vod_lying(frame=0):
    """Vod on his side, curled, dizzy."""
    o = p('M20,0 Q-6,-4 -20,4 Q-30,12 -18,18 Q0,22 22,16 Q34,10 20,0 Z', VOD)
    o += pn('M-16,15 Q0,19 21,14 Q28,10 26,6 Q30,14 20,17 Q0,22 -16,15 Z', VOD_D)
    o += p('M-2,-2 Q2,6 0,19 L8,18.6 Q10,6 6,-1.6 Z', BELLY, 'stroke-width="2.2"')
    # head end with dizzy eyes
    for ex in (14, 24):
        o += ell(ex, 2, 5, 6, WHITE, w=2.5)
        o += line(f'M{ex},2 m-0.5,0 a1,1 0 1 1 1.5,0.5 a2.2,2.2 0 1 1 -3.4,-1.5 a3.2,3.2 0 1 1 5.4,2.5', 1.3)
    o += line('M17,12 Q20,10 23,12.5 Q26,14 28,11', 2)
    return o


def choque12(i):
    # riders have tumbled out in front of the upturned car and sit/lie dazed on the road
    drop = [-14, -4, 2, 0, 0, 0, 0, 0][i]
    ph = i * 2 * math.pi / 5
    z = g(zada_lying(6, i), f'translate(132 {98 + drop}) rotate(80) scale(-1 1) translate(-122 -36)')
    v = g(vod_lying(i), f'translate(196 {106 + drop * 0.7}) rotate(-8)')
    # the face / hat fall to about (0..170, 85..) and lie there; no stars until the riders land
    st = dizzy_stars(128, 76 + drop, 14, 5, ph) + dizzy_stars(212, 90 + drop, 11, 4, -ph, 2, 4) if i >= 2 else ''
    return v + z + st


frames('nave_choque12', [choque12(i) for i in range(8)])


# ---------------------------------------------------------------- wreck 2: both riders thrown out
def ease_out(t):
    return 1 - (1 - t) ** 2


def bounce(t):
    # easeOutBounce, as the costume pieces use
    n1, d1 = 7.5625, 2.75
    if t < 1 / d1:
        return n1 * t * t
    if t < 2 / d1:
        t -= 1.5 / d1
        return n1 * t * t + 0.75
    if t < 2.5 / d1:
        t -= 2.25 / d1
        return n1 * t * t + 0.9375
    t -= 2.625 / d1
    return n1 * t * t + 0.984375


def zada_fly(i, n=10):
    t = min(1.0, i / (n - 1))
    hx = 122 + 200 * ease_out(t)
    hy = 36 + 60 * bounce(t)
    if t < 1:
        # tumbling in the air: the seated Zada, whole, spinning forwards
        rot = 40 + 330 * ease_out(t)
        fig = zada_tails(4, i) + zada_knot() + zada_torso() + zada_neck() + zada_head(4, i) + zada_arms(4, i)
        return g(fig, f'translate({hx} {hy}) rotate({rot:.0f}) translate(-122 -50)')
    return g(zada_lying(6, i), f'translate({hx} {hy}) rotate(80) scale(-1 1) translate(-122 -36)') + \
        dizzy_stars(hx - 8, hy - 22, 16, 5, i * 1.3)


frames('nave_choque2zada', [zada_fly(i) for i in range(12)])


def vod_fly(i, n=10):
    t = min(1.0, i / (n - 1))
    vx = 66 + 120 * ease_out(t)
    vy = 44 + 62 * bounce(t)
    if t < 1:
        rot = 20 + 300 * ease_out(t)
        fig = vod(4, i)
        return g(fig, f'translate({vx} {vy}) rotate({rot:.0f}) translate(-66 -50)')
    return g(vod_lying(i), f'translate({vx - 8} {vy + 2}) rotate(-6)') + dizzy_stars(vx + 10, vy - 14, 12, 4, -i * 1.3, 2, 4)


frames('nave_choque2vod', [vod_fly(i) for i in range(12)])


# ---------------------------------------------------------------- chile flames and super flames
def flame_tongue(x0, y0, ang, L, w, cols=(FIRE3, FIRE2, FIRE1)):
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    o = ''
    for k, c in enumerate(cols):
        s = 1 - k * 0.3
        ll, ww = L * s, w * s
        tip = (x0 + ux * ll, y0 + uy * ll)
        b1 = (x0 + nx * ww, y0 + ny * ww)
        b2 = (x0 - nx * ww, y0 - ny * ww)
        c1 = (x0 + ux * ll * 0.45 + nx * ww * 1.1, y0 + uy * ll * 0.45 + ny * ww * 1.1)
        c2 = (x0 + ux * ll * 0.55 - nx * ww * 0.9, y0 + uy * ll * 0.55 - ny * ww * 0.9)
        d = (f'M{b1[0]:.1f},{b1[1]:.1f} Q{c1[0]:.1f},{c1[1]:.1f} {tip[0]:.1f},{tip[1]:.1f} '
             f'Q{c2[0]:.1f},{c2[1]:.1f} {b2[0]:.1f},{b2[1]:.1f} Z')
        o += p(d, c) if k == 0 else pn(d, c)
    return o


def chile_fire(s, fl):
    """Exhaust fire at the tail and a puff of fire from Zada's mouth; s = size 0..1, fl = flicker index."""
    o = ''
    j = [0, 3, -2, 2][fl % 4]
    # tail exhaust tongues point back (left) and up; tips stay right of x 0
    o += flame_tongue(12, 75, 185 + j, 10 + 2 * s, 7 * s + 1)
    o += flame_tongue(14, 70, 215 + j, 22 * s + 4, 8 * s + 1)
    o += flame_tongue(16, 82, 160 - j, 14 * s + 2, 6 * s + 1)
    o += flame_tongue(24, 66, 240 - j, 26 * s + 4, 7 * s + 1)
    # fire breath from Zada's mouth (head at 122, 36: mouth about 131, 51)
    o += flame_tongue(136, 51, -8 + j, 44 * s + 6, 9 * s + 1.5)
    o += flame_tongue(136, 51, -30 - j, 26 * s + 4, 6 * s + 1)
    # steam from Vod
    if s > 0.4:
        o += puff(62, 17 - 4 * s, 6 + 3 * s) + puff(76, 12 - 5 * s, 4 + 3 * s)
    return o


fl = [f'<rect x="60" y="60" width="2" height="2" fill="{FIRE2}" opacity="0.01"/>']   # idle: practically blank
for k, s in enumerate([0.45, 0.8, 1.0, 1.0, 0.85, 0.6, 0.35]):
    fl.append(chile_fire(s, k))
frames('nave_flamas1', fl)


def super_fire(s, k):
    j = [0, 4, -3, 2, -1, 0][k % 6]
    o = ''
    # a blazing mantle along the top and tail of the car, streaming back
    for n, (x, y, a, L, w) in enumerate([(12, 76, 182, 12, 10), (20, 64, 210, 30, 12), (40, 60, 235, 38, 12),
                                         (60, 64, 250, 34, 10), (100, 64, 255, 28, 9), (140, 66, 250, 30, 9),
                                         (18, 86, 160, 16, 8), (60, 92, 120, 20, 8), (120, 92, 110, 16, 7)]):
        o += flame_tongue(x, y, a + j * (1 if n % 2 else -1), L * s + 4, w * s + 2)
    o += flame_tongue(136, 51, -6 + j, 70 * s + 8, 12 * s + 2)
    o += flame_tongue(136, 51, -28 - j, 40 * s + 6, 8 * s + 2)
    o += flame_tongue(136, 51, 14 - j, 34 * s + 4, 7 * s + 2)
    # speed streaks behind
    for n in range(3):
        y = 40 + n * 20 + j
        o += line(f'M{4 + n * 3},{y} L{20 + n * 4},{y}', 3, WHITE)
    return o


frames('nave_sflamas', [super_fire(s, k) for k, s in enumerate([0.6, 1.0, 1.0, 0.9, 0.7, 0.45])])


# ---------------------------------------------------------------- spring (holder at local y 75)
SPR = (0, 75)
SW, SH = 170, 70


def spring(bottom, squash=0.0):
    """Coil hanging from under the chassis (local y 82) down to a rubber foot at 'bottom'."""
    top = 82
    cx = 108
    n = 5
    o = p(f'M{cx - 10},{top - 2} L{cx + 10},{top - 2} L{cx + 9},{top + 4} L{cx - 9},{top + 4} Z', STEEL)
    h = (bottom - 6) - (top + 4)
    coil = ''
    for k in range(n):
        y0 = top + 4 + h * k / n
        y1 = top + 4 + h * (k + 1) / n
        coil += f'M{cx - 10},{y0:.1f} Q{cx + 14},{(y0 + y1) / 2:.1f} {cx - 10},{y1:.1f} '
    o += line(coil, 7.5) + line(coil, 3.5, '#D6DCE2')
    wide = 13 + squash * 4
    o += p(f'M{cx - wide},{bottom - 6} L{cx + wide},{bottom - 6} Q{cx + wide + 2},{bottom} {cx + wide - 2},{bottom} '
           f'L{cx - wide + 2},{bottom} Q{cx - wide - 2},{bottom} {cx - wide},{bottom - 6} Z', RED)
    o += pn(f'M{cx - wide + 2},{bottom - 2.5} L{cx + wide - 1},{bottom - 2.5} L{cx + wide - 2},{bottom - 1.5} L{cx - wide + 2},{bottom - 1.5} Z', RED_D)
    return o


def spring_file(name, b):
    write(f'{ART}/clasico/{name}.svg', svg(SW, SH, b, origin=SPR,
          comment='Spring, in the spring holder at local (0,75): canvas (0,0) = local (0,75). Behind the body.'))


for k, b in enumerate([spring(100), spring(132), spring(124), spring(127)], 1):
    spring_file(f'nave_resorte_sal{k:04d}', b)
for k, b in enumerate([spring(100, 1.0) + line('M86,104 L80,108 M130,104 L136,108', 2.2),
                       spring(138), spring(120), spring(131), spring(125)], 1):
    spring_file(f'nave_resorte_rebota{k:04d}', b)
print('done')
