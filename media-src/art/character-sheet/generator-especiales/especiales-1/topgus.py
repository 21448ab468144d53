# e_topgus: a jet charges, fires its afterburner and shoots off with the riders in its open cockpit.
# Jet group at y = centroy - 20; ellos pivot (52, 54) at (88, 12) in the jet (so its canvas (0,0) sits at
# jet (36, -42)); fire_charge at (-18, 6); fire_init and fire_loop at (-130, -29).
# The nozzle's centre is jet (4, 40); the riders' rim (vehicle local y 65) lies on the cockpit edge, jet y 22.
from common import *

A = 'e_topgus'
JW, JH = 340, 98
BODY, BODY_D = '#E8EEF3', '#B9C3CC'
STRIPE, STRIPE_D = CHILE, '#A81C16'
NZ = (4, 40)               # nozzle centre in the jet
F1, F2, F3 = FIRE1, FIRE2, FIRE3
BLUE1, BLUE2 = '#BFF4FF', '#4FB8FF'


def jet():
    o = []
    # far wing (behind the fuselage)
    o.append(p('M150,40 L214,40 L168,4 L150,4 Q144,4 146,10 Z', BODY_D))
    # tail fin and far stabiliser
    o.append(p('M14,26 L5,5 Q4,2 8,2 L22,2 Q26,2 30,8 L52,26 Z', BODY))
    o.append(pn('M20,4 L26,4 L46,24 L36,24 Z', BODY_D))
    o.append(line('M10,6 L18,22', 3, STRIPE))
    # nozzle
    o.append(p('M4,24 L18,27 L18,55 L4,58 Q0,41 4,24 Z', '#8A949E'))
    o.append(ell(6, 41, 4, 15, '#3A3A40', w=2.5))
    # fuselage: flat cockpit edge at y 22 from x 30 to 182, windscreen, long nose
    body = ('M16,27 Q18,22 30,22 L182,22 L204,8 Q212,4 220,8 L246,22 Q300,26 334,44 Q338,48 332,51 '
            'Q290,66 220,68 L30,68 Q18,68 16,56 Z')
    o.append(p(body, BODY))
    o.append(pn('M18,56 L18,52 L332,50 Q290,66 220,68 L30,68 Q20,68 18,56 Z', BODY_D))
    # windscreen glass
    o.append(p('M182,22 L204,8 Q212,4 220,8 L236,19 Z', '#CFEAFF', 'stroke-width="2.5"'))
    o.append(line('M200,14 L208,9', 2, WHITE))
    # nose cone
    o.append(pn('M300,32 Q326,40 334,44 Q338,48 332,51 Q318,56 300,58 Q308,44 300,32 Z', STRIPE))
    o.append(line('M300,32 Q308,44 300,58', 2.5))
    # red racing stripe and star
    o.append(pn('M30,36 L270,36 L266,44 L30,44 Z', STRIPE))
    o.append(line('M30,36 L270,36 M30,44 L266,44', 2))
    o.append(star(110, 56, 7, WHITE))
    # cockpit edge and intake
    o.append(line('M28,22 L184,22', 3))
    o.append(p('M226,46 L262,46 L258,58 L230,58 Z', '#5C646C', 'stroke-width="2.5"'))
    # near wing under the fuselage
    o.append(p('M130,52 L216,52 Q222,52 218,58 L168,92 Q164,95 158,95 L146,95 Q140,95 142,90 Z', BODY))
    o.append(pn('M160,84 L206,60 L212,60 L166,92 Q164,93 160,93 Z', BODY_D))
    o.append(line('M150,90 L200,58', 2, STRIPE))
    o.append(p('M18,52 L56,52 L34,74 Q30,78 24,76 L16,74 Z', BODY))
    o.append(line('M136,60 L210,60', 1.5, '#8A949E'))
    # highlight along the top
    o.append(line('M60,27 L176,27', 2.5, WHITE))
    return ''.join(o)


def flame(cx, cy, L, w, wob=0.0, cols=(F3, F2, F1)):
    """Flame tongue pointing left from (cx, cy)."""
    o = []
    for k, (col, s) in enumerate(zip(cols, (1.0, 0.72, 0.42))):
        l, h = L * s, w * s
        tip = cx - l
        d = (f'M{cx},{cy - h} Q{cx - l * 0.35},{cy - h * 1.25 + wob} {cx - l * 0.7},{cy - h * 0.55 + wob} '
             f'Q{tip + l * 0.12},{cy - h * 0.3} {tip},{cy + wob * 0.6} Q{tip + l * 0.15},{cy + h * 0.35} '
             f'{cx - l * 0.68},{cy + h * 0.6 - wob} Q{cx - l * 0.35},{cy + h * 1.25 - wob} {cx},{cy + h} Z')
        o.append(p(d, col) if k == 0 else pn(d, col))
    return ''.join(o)


def fire_charge(i):
    # small blue-hot flickers, canvas (0,0) at jet (-18, 6): nozzle centre at canvas (22, 34)
    L = [16, 18, 14][i]
    wob = [0, 2, -2][i]
    return flame(22, 34, L, 10, wob, ('#2F8FDB', BLUE2, BLUE1))


FIW, FIH = 180, 140     # canvas of fire_init / fire_loop; (0,0) at jet (-130, -29): nozzle at (134, 69)
FN = (134, 69)


def burst(r, n=9, rot=0):
    pts = []
    for k in range(n * 2):
        a = math.radians(rot + k * 180 / n)
        rr = r if k % 2 == 0 else r * 0.62
        pts.append(f'{FN[0] - r * 0.2 + rr * math.cos(a):.1f},{FN[1] + rr * math.sin(a):.1f}')
    return f'<polygon points="{" ".join(pts)}" fill="{F1}" {S}/>'


def fire_init(i):
    # 5 frames at 25 fps: a flash at the nozzle that bursts into the long flame
    o = []
    if i == 0:
        o.append(burst(18) + circ(FN[0] - 4, FN[1], 8, WHITE, stroke=False))
    elif i == 1:
        o.append(burst(34, rot=10) + flame(FN[0], FN[1], 50, 20, 0) + circ(FN[0] - 8, FN[1], 12, WHITE, stroke=False))
    elif i == 2:
        o.append(burst(46, rot=20).replace(F1, F2) + flame(FN[0], FN[1], 95, 30, 3))
    elif i == 3:
        o.append(flame(FN[0], FN[1], 130, 34, -3))
        for k, (x, y, r) in enumerate(((40, 20, 10), (26, 112, 8), (70, 12, 7))):
            o.append(circ(x, y, r, SMOKE) + pn(f'M{x - r * 0.6},{y + r * 0.5} Q{x},{y + r * 0.9} {x + r * 0.6},{y + r * 0.5} Z', SMOKE_D))
    else:
        o.append(flame(FN[0], FN[1], 124, 30, 2))
        for x, y, r in ((20, 14, 7), (10, 118, 6)):
            o.append(circ(x, y, r, SMOKE))
    return ''.join(o)


def fire_loop(i):
    L = [122, 128, 116][i]
    wob = [0, 3, -3][i]
    w = [28, 30, 26][i]
    o = flame(FN[0], FN[1], L, w, wob)
    o += line(f'M{FN[0] - L * 0.9},{FN[1] - 18 - wob} L{FN[0] - L * 0.55},{FN[1] - 14}', 3, F1)
    o += line(f'M{FN[0] - L * 0.85},{FN[1] + 20 + wob} L{FN[0] - L * 0.5},{FN[1] + 15}', 3, F1)
    return o


EW, EH = 150, 66        # ellos: vehicle local space shifted by (-40, -1); pivot (52, 54) = local (92, 55)


def ellos_art():
    return g(vod(4, 0) + zada(3, 0, nframes=2), 'translate(-40 -1)')


def speed(w, h):
    r = h / 2
    return (p(f'M{r + 1},{1.5} L{w - r - 1},{h * 0.35} Q{w - 1.5},{r} {w - r - 1},{h - h * 0.35} L{r + 1},{h - 1.5} '
              f'Q1.5,{r} {r + 1},1.5 Z', WHITE) +
            pn(f'M{r + 3},{h * 0.62} L{w - r - 4},{h * 0.58} L{w - r - 4},{h * 0.64} L{r + 3},{h - 3} Z', CLOUD_D))


def build():
    atlas_txt(A)
    out(A, 'avion', JW, JH, jet(), 'Jet, canvas (0,0) = jet group origin. Cockpit edge y 22, nozzle centre (4, 40).')
    out(A, 'ellos', EW, EH, ellos_art(), 'Riders cut at the cockpit edge; pivot (52, 54).')
    frames(A, 'fire_charge', 30, 68, [fire_charge(i) for i in range(3)], 'Charging flame at (-18, 6) in the jet.')
    frames(A, 'fire_init', FIW, FIH, [fire_init(i) for i in range(5)], 'Firing burst at (-130, -29), 25 fps once; its flash overlaps the tail.')
    frames(A, 'fire_loop', FIW, FIH, [fire_loop(i) for i in range(3)], 'Afterburner loop at (-130, -29).')
    out(A, 'speed1', 520, 18, speed(520, 18), 'Long speed line.')
    out(A, 'speed2', 320, 14, speed(320, 14), 'Speed line.')
    cover()


def cover():
    W, H = 624, 426
    o = [bg_rect(W, H, SKY1, SKY2, 'skyt')]
    o.append(rays(330, 210, 14, 60, 600, '#FFFFFF', 0.12))
    o.append(cloud(90, 360, 1.1) + cloud(520, 400, 1.3) + cloud(560, 110, 0.7))
    for y, x, w in ((60, 20, 260), (120, 380, 220), (300, 30, 200), (350, 260, 300), (250, 420, 180)):
        o.append(g(speed(w, 14), f'translate({x} {y})'))
    s = 1.22
    o.append(g(g(fire_loop(1), 'translate(-130 -29)') + jet() + g(ellos_art(), 'translate(36 -42)'),
               f'translate(168 236) scale({s}) rotate(-12)'))
    o.append(frame_border(W, H))
    out(A, 'todo', W, H, cover_wrap(W, H, ''.join(o)), 'Title card cover.')


if __name__ == '__main__':
    build()
