# Character sheet: front and side views of Zada and Vod, the five speed-level faces, the in-car registration.
import sys
from lib import *
from chars import *
from car import *
OUT = sys.argv[1]

BG = '#F3EFE6'


def zada_front(level=1):
    x, y = 0, 0
    o = []
    # tails behind, both sides
    o.append(ribbon(-14, -14, 200, 22, 3, 0.5) + ribbon(14, -14, -20, 22, 3, 2.0))
    # legs and boots
    o.append(p('M-9,40 L-10,78 L-2,78 L-1,40 Z', '#6B4A2E') + p('M1,40 L2,78 L10,78 L9,40 Z', '#6B4A2E'))
    o.append(p('M-15,76 Q-15,72 -10,72 L-1,72 L-1,81 L-15,81 Z', HAIR) + p('M1,72 L10,72 Q15,72 15,76 L15,81 L1,81 Z', HAIR))
    # arms
    o.append(arm(-12, 12, -19, 36, bend=-3) + arm(12, 12, 19, 36, bend=3))
    # torso
    o.append(p('M-14,44 L-13,14 Q-12,8 -6,8 L6,8 Q12,8 13,14 L14,44 Z', SHIRT))
    o.append(pn('M7,9.5 Q11.5,10 11.5,15 L12.5,42.5 L7,42.5 Z', SHIRT_D))
    o.append(p('M-15,40 L15,40 L15,46 L-15,46 Z', '#6B4A2E'))
    o.append(p('M-4,-6 L-4,9 L4,9 L4,-6 Z', SKIN))
    # head
    h = []
    h.append(p('M-13,-26 L-17,-38 L-8,-34 L-6,-46 L0,-36 L6,-46 L8,-34 L17,-38 L13,-26 Z', HAIR))
    h.append(ell(0, -22, 15.5, 16.5, SKIN))
    h.append(ell(-16, -20, 3.5, 4.5, SKIN) + ell(16, -20, 3.5, 4.5, SKIN))
    h.append(ell(0, -22, 15.5, 16.5, SKIN))
    h.append(pn('M8,-10 Q15,-18 14,-28 Q17,-14 5,-7 Z', SKIN_D))
    h.append(p('M-15.3,-27 Q0,-34 15.3,-27 L15.5,-21 Q0,-27 -15.5,-21 Z', BAND))
    for ex in (-6, 6):
        h.append(ell(ex, -21, 4.5, 5.8, WHITE, w=2.5) + circ(ex, -20.5, 2.4, OL, stroke=False) + circ(ex - 0.8, -21.5, 0.8, WHITE, stroke=False))
    h.append(p('M-2,-17 Q0,-11 3,-13 Q2,-16 -2,-17 Z', SKIN, 'stroke-width="2"'))
    h.append(p('M-10,-12 Q0,-1 10,-12 Q0,-9 -10,-12 Z', MOUTH, 'stroke-width="2.5"'))
    o.append(g(''.join(h), 'scale(1.12)'))
    return ''.join(o)


def zada_side():
    o = []
    o.append(p('M112,80 L110,116 L118,116 L121,80 Z', '#6B4A2E') + p('M122,80 L126,116 L134,116 L131,80 Z', '#5A3C24'))
    o.append(p('M106,114 L118,114 L118,120 L106,120 Z', HAIR) + p('M124,114 Q136,113 139,116 L139,120 L124,120 Z', HAIR))
    o.append(zada_tails(1, 0) + zada_knot())
    o.append(p('M106,82 L105,60 Q107,55.5 114,55.5 L129,55.5 Q135,55.5 137,60 L136,82 Z', SHIRT))
    o.append(pn('M130,57 Q135,56.5 136.5,60.5 L134.5,80.5 L130,80.5 Z', SHIRT_D))
    o.append(p('M106,78 L136,78 L136,84 L106,84 Z', '#6B4A2E'))
    o.append(zada_neck() + zada_head(1))
    o.append(arm(124, 60, 132, 84, bend=-3))
    return ''.join(o)


def vod_front():
    o = []
    o.append(p('M-17,40 Q-22,50 -8,52 L8,52 Q22,50 17,40 Z', VOD_D))
    o.append(p('M-17,44 L-17,-10 C-17,-32 17,-32 17,-10 L17,44 Q0,50 -17,44 Z', VOD))
    o.append(pn('M10,-24 C15,-18 17,-12 17,-8 L16,43 L11,44 C13,20 14,-10 10,-24 Z', VOD_D))
    o.append(p('M-17.5,14 Q0,18 17.5,14 L17.6,22 Q0,26 -17.6,22 Z', BELLY, 'stroke-width="2.5"'))
    o.append(line('M-12,-21 Q-8,-27 -2,-28', 2.5, '#A6DC72'))
    for ex in (-6.5, 6.5):
        o.append(ell(ex, -8, 6, 7.5, WHITE, w=2.5) + circ(ex, -7, 2.6, OL, stroke=False) + circ(ex - 0.9, -8, 0.9, WHITE, stroke=False))
    o.append(line('M-12,-18 L-3,-20', 2.2) + line('M3,-20 L12,-18', 2.2))
    o.append(line('M-3,6 Q0,8 3,6', 2.2))
    o.append(vod_arm(-16, 10, -24, 24, -2) + vod_arm(16, 10, 24, 24, 2))
    return ''.join(o)


def vod_side():
    o = []
    o.append(p('M47,88 Q38,96 46,101 Q60,104 86,100 Q96,96 86,88 Z', VOD_D))
    o.append(p(f'M49,94 L49,46 C49,26 83,26 83,46 L84,94 Q66,99 49,94 Z', VOD))
    o.append(pn('M76,34 C82,40 83,44 83,48 L83,93 L78,94 C80,70 80,45 76,34 Z', VOD_D))
    o.append(p('M48.6,53 Q66,56 83.4,52 L83.6,60 Q66,63 48.4,60 Z', BELLY, 'stroke-width="2.5"'))
    o.append(line('M51,37 Q54,31 60,29', 2.5, '#A6DC72'))
    o.append(face_vod(1))
    o.append(vod_arm(80, 62, 90, 74, 2))
    return ''.join(o)


def label_box(x, y, w, h):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="#FFFFFF" stroke="#CBBFA8" stroke-width="2"/>'


def cross(x, y, col='#1180F0'):
    return line(f'M{x - 5},{y} L{x + 5},{y} M{x},{y - 5} L{x},{y + 5}', 1.2, col)


parts = [f'<rect width="1400" height="1000" fill="{BG}"/>']
# -- row 1: front and side views at 2.5x
parts.append(label_box(20, 20, 660, 330))
parts.append(g(zada_front(), 'translate(140 150) scale(2)'))
parts.append(g(zada_side(), 'translate(160 72) scale(2)'))
parts.append(label_box(700, 20, 680, 330))
parts.append(g(vod_front(), 'translate(860 200) scale(2.5)'))
parts.append(g(vod_side(), 'translate(890 -20) scale(2.5)'))
# colour swatches
sw = [SKIN, SKIN_D, BAND, BAND_D, HAIR, SHIRT, SHIRT_D, VOD, VOD_D, BELLY, BELLY_D, RED, RED_D, STEEL, TYRE, GOLD]
for i, c in enumerate(sw):
    parts.append(f'<rect x="{40 + i * 30}" y="320" width="24" height="20" rx="4" fill="{c}" stroke="{OL}" stroke-width="2"/>')
# -- row 2: faces for speed levels 0..4 (Zada plain, Zada hat-ready, Vod)
parts.append(label_box(20, 370, 1360, 330))
for lv in range(5):
    ox = 40 + lv * 270
    parts.append(g(zada_head(lv, 0), f'translate({ox - 122 * 2.4 + 70} {380 - 36 * 2.4 + 95}) scale(2.4)'))
    parts.append(g(zada_head(lv, 0, hat=True), f'translate({ox - 122 * 1.6 + 190} {380 - 36 * 1.6 + 75}) scale(1.6)'))
    parts.append(g(vod_body(*VOD_POSE[lv]) + face_vod(lv, 0, *VOD_POSE[lv]), f'translate({ox - 66 * 2.0 + 120} {380 - 44 * 2.0 + 225}) scale(2.0)'))
    for k in range(lv + 1):
        parts.append(circ(ox + 20 + k * 14, 690, 5, '#F5C400', w=2))
# -- row 3: in-car registration (2x) with the shared local-space marks
parts.append(label_box(20, 720, 1360, 260))
def incar(level, hat, tx):
    b = turbine_nozzle() + car_body() + riders(level, 0, hat)
    m = (line('M0,65 L170,65', 1, '#1180F0', 'stroke-dasharray="4 3"') +
         line('M0,89 L170,89', 1, '#2F7D4F', 'stroke-dasharray="4 3"') +
         line('M0,15 L170,15', 1, '#D7261E', 'stroke-dasharray="2 3"') +
         cross(60, 89, '#2F7D4F') + cross(85, 85, '#D7261E') + cross(122, 36) + cross(31, 92, '#FF7A1A'))
    return g(b + m, f'translate({tx} 735) scale(1.9)')
parts.append(incar(1, False, 40))
parts.append(incar(4, True, 420))
parts.append(g(car_body() + riders(0, 0), 'translate(830 770) scale(1.5)'))
parts.append(g(car_body() + riders(3, 0), 'translate(1100 770) scale(1.5)'))
write(OUT, svg(1400, 1000, ''.join(parts), comment='Zada and Vod reference sheet (not shipped). Row 1: front/side; row 2: faces for speed levels 0-4 (Zada, Zada hat-ready, Vod); row 3: in-car registration: blue dash = cockpit rim y 65, green = ground line y 89 with origin (60, 89), red dash = hat/face origin line y 15, red cross = body pivot (85, 85), blue cross = Zada head centre (122, 36), orange = turbine offset (31, 92).'))
