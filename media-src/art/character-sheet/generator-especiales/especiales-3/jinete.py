# e_jinete: the headless rider on a black horse (galloping, rearing), his arm with the lantern pumpkin,
# Zada and Vod running away.
from figs import *

HORSE, HORSE_D = '#2E2A3A', '#1E1A28'
FIRE, FIRE_D = '#FF7A1A', '#E8401C'
CLOAK, CLOAK_D = '#3B2F52', '#2A2040'
SADDLE = '#7A3A1E'
HW, HH = 300, 230


def hoof_leg(x, y, ang, bend, l1=40, l2=38):
    s, (fx, fy), b = limb(x, y, ang, bend, l1, l2, HORSE, 11)
    s += ell(fx, fy, 7, 5, BLACK_D, w=2.5, rot=-math.degrees(b))
    return s


def mane(pts, f):
    o = ''
    for k, (x, y) in enumerate(pts):
        h = 16 + 5 * math.sin(f * 1.7 + k)
        o += p(f'M{x - 8},{y + 4} Q{x - 14},{y - h * 0.6:.1f} {x - 16},{y - h:.1f} Q{x - 2},{y - h * 0.6:.1f} {x + 6},{y + 2} Z', FIRE, 'stroke-width="2.5"')
    return o


def horse(f, rearing=False):
    bob = 0 if rearing else (0, -5, -2, 3)[f % 4]
    o = []
    # tail of fire
    w = 8 * math.sin(f * 1.6)
    o.append(p(f'M86,104 Q50,{88 + w:.1f} 14,{84 - w:.1f} Q34,{100 + w:.1f} 24,{116:.1f} Q52,{110 - w:.1f} 88,120 Z', FIRE))
    o.append(pn(f'M84,110 Q54,{104 + w * 0.5:.1f} 30,{110:.1f} Q56,{112 - w:.1f} 86,117 Z', FIRE_D))
    # far legs
    if rearing:
        ph = (0, 1, 2.2, 3)[f % 4]
        far = hoof_leg(112, 140, -6, 10) + hoof_leg(200, 130, 70 + 10 * math.sin(ph), 110 + 8 * math.cos(ph), 34, 32)
        near = hoof_leg(124, 142, 8, -4) + hoof_leg(212, 134, 60 + 12 * math.sin(ph + 1.5), 100 + 10 * math.cos(ph), 34, 32)
        if f % 4 == 2:  # hooves coming down
            far = hoof_leg(112, 140, -6, 10) + hoof_leg(200, 130, 20, 30)
            near = hoof_leg(124, 142, 8, -4) + hoof_leg(212, 134, 10, 20)
    else:
        A = [(-40, -50, 40, 70), (-10, -70, 10, 90), (30, -30, -25, 20), (5, -10, -40, 40)][f % 4]
        far = hoof_leg(110, 140, A[0], A[1] * 0.4) + hoof_leg(200, 136, A[2], A[3] * 0.5)
        near = hoof_leg(122, 142, A[0] + 15, A[1] * 0.3) + hoof_leg(212, 138, A[2] - 15, A[3] * 0.4)
    o.append(g(far.replace(HORSE, HORSE_D), f'translate(0 {bob})'))
    body = []
    body.append(ell(155, 118, 72, 33, HORSE))
    body.append(pn('M110,140 Q155,156 210,138 Q216,132 220,124 Q200,146 150,148 Q120,148 110,140 Z', HORSE_D))
    # neck and head (head lifted and mouth open when rearing)
    hr = -22 if rearing else 0
    nk = g(p('M196,104 Q214,60 240,44 L258,60 Q238,86 226,124 Z', HORSE) +
           g(p('M236,36 Q262,34 288,64 Q294,74 284,80 Q270,84 246,66 Z', HORSE) +
             (p('M268,74 Q282,86 292,78', 'none') if rearing else '') +
             p('M238,40 L234,22 L248,36 Z', HORSE, 'stroke-width="2.5"') +
             ell(258, 50, 5, 4, FIRE, stroke=False) + circ(259, 50, 1.8, '#FFE14D', stroke=False) +
             circ(282, 70, 2, BLACK_D, stroke=False), ''), f'rotate({hr} 220 110)')
    body.append(nk)
    body.append(g(mane([(206, 96), (214, 80), (224, 66), (236, 52)], f), f'rotate({hr} 220 110)'))
    # saddle and the rider's legs (the upper body is the 'brazo' piece)
    body.append(p('M112,88 Q130,78 156,86 L160,100 Q134,96 110,100 Z', SADDLE))
    body.append(line('M140,98 L146,128', 3))
    leg = line('M128,80 L156,104 L150,132', 18, OL) + line('M128,80 L156,104 L150,132', 12, CLOAK)
    body.append(leg + ell(156, 134, 10, 5.5, BLACK_D, w=2.5))
    o.append(g(''.join(body), f'translate(0 {bob})'))
    o.append(g(near, f'translate(0 {bob})'))
    return ''.join(o)


def pumpkin(cx, cy, r=18, glow=True):
    o = ''
    if glow:
        o += circ(cx, cy, r * 1.45, '#FFE14D', stroke=False).replace('/>', ' opacity="0.25"/>')
    o += ell(cx, cy, r * 1.15, r, PUMPKIN)
    o += pn(f'M{cx + r * 0.5},{cy - r * 0.8} Q{cx + r * 1.2},{cy} {cx + r * 0.5},{cy + r * 0.85} Q{cx + r * 0.9},{cy} {cx + r * 0.5},{cy - r * 0.8} Z', PUMPKIN_D)
    o += line(f'M{cx},{cy - r} Q{cx - 4},{cy} {cx},{cy + r}', 2, PUMPKIN_D)
    o += p(f'M{cx - 2},{cy - r} L{cx},{cy - r - 8} L{cx + 4},{cy - r - 7} L{cx + 3},{cy - r} Z', '#4E7A2E', 'stroke-width="2.5"')
    o += p(f'M{cx - r * 0.6},{cy - r * 0.3} L{cx - r * 0.25},{cy - r * 0.55} L{cx - r * 0.15},{cy - r * 0.15} Z', '#FFE14D', 'stroke-width="2"')
    o += p(f'M{cx + r * 0.25},{cy - r * 0.15} L{cx + r * 0.35},{cy - r * 0.55} L{cx + r * 0.7},{cy - r * 0.3} Z', '#FFE14D', 'stroke-width="2"')
    o += p(f'M{cx - r * 0.65},{cy + r * 0.2} L{cx - r * 0.3},{cy + r * 0.35} L{cx},{cy + r * 0.2} L{cx + r * 0.3},{cy + r * 0.35} '
           f'L{cx + r * 0.65},{cy + r * 0.2} Q{cx},{cy + r * 0.85} {cx - r * 0.65},{cy + r * 0.2} Z', '#FFE14D', 'stroke-width="2"')
    return o


def brazo(f):
    # hips at (51, 145) of this canvas = (130, 80) on the horse; canvas placed at (79, -65)
    sw = (0, 6, 10, 4)[f % 4]
    o = []
    # cloak flapping behind
    w = 6 * math.sin(f * 1.6)
    o.append(p(f'M40,100 Q10,{104 + w:.1f} 2,{128 - w:.1f} Q20,{128 + w:.1f} 28,146 L60,146 Z', CLOAK_D))
    # back arm holding the reins
    o.append(line('M60,104 L84,124 L100,128', 13, OL) + line('M60,104 L84,124 L100,128', 7, CLOAK) + circ(100, 128, 5, '#D8D2C4', w=2.5))
    o.append(p('M34,146 L36,104 Q38,92 52,90 L62,90 Q74,92 74,104 L70,146 Z', CLOAK))
    o.append(pn('M64,94 Q72,96 72,106 L68,144 L62,144 Z', CLOAK_D))
    # no head: a collar with a wisp of smoke
    o.append(p('M40,92 L48,82 L66,82 L72,92 Q56,98 40,92 Z', CAPE_IN, 'stroke-width="2.5"'))
    o.append(ell(57, 84, 9, 3.5, '#1A0E20', w=2.5))
    o.append(p(f'M54,82 Q48,{72 - sw * 0.3:.1f} 56,{62 - sw * 0.3:.1f} Q64,{54:.1f} 58,{44 + sw * 0.2:.1f} Q70,54 64,66 Q60,74 62,82 Z', '#9A94B0', 'stroke-width="2.5"').replace('/>', ' opacity="0.8"/>'))
    # arm raised, swinging the pumpkin head
    hx, hy = 104 + sw * 0.6, 52 - sw * 0.5
    o.append(line(f'M62,98 L{92 + sw * 0.3:.1f},72 L{hx:.1f},{hy + 18:.1f}', 13, OL) + line(f'M62,98 L{92 + sw * 0.3:.1f},72 L{hx:.1f},{hy + 18:.1f}', 7, CLOAK))
    o.append(g(pumpkin(hx, hy, 20), f'rotate({-10 + sw * 2} {hx} {hy + 18})'))
    o.append(circ(hx, hy + 18, 5.5, '#D8D2C4', w=2.5))
    return ''.join(o)


def zada_run(f):
    L = [((-35, -60), (40, 30)), ((-10, -80), (20, 10)), ((40, 30), (-35, -60)), ((20, 10), (-10, -80))][f % 4]
    A = [((114, 62, 138, 70, -5), (128, 62, 108, 80, -5)), ((114, 62, 126, 80, -4), (128, 62, 118, 82, 4)),
         ((114, 62, 104, 80, 5), (128, 62, 142, 68, 5)), ((114, 62, 118, 82, 4), (128, 62, 126, 80, -4))][f % 4]
    z = zada_fig(4, f, legs=L, arms=A, tails=4, head_rot=-12, nframes=4)
    up = (0, -6, 0, -6)[f % 4]
    return place(g(z, 'rotate(10 122 82)'), 70 - 122, 128 - 124 + up)


def vod_run(f):
    sq, up = [(0.86, 0), (1.08, -14), (1.0, -20), (1.05, -8)][f % 4]
    arms = ((80, 62, 98, 48 - 6 * (f % 2), -3),)
    v = vod_fig(4, f, arms=arms, back_arm=(52, 62, 38, 48 + 6 * (f % 2), 3), squash=sq)
    return place(g(v, 'rotate(8 66 101)'), 55 - 66, 108 - 101 + up)


def run(art):
    d = out_dir(art, 'e_jinete')
    frames(d, 'caballo', HW, HH, [horse(f) for f in range(4)],
           'Galloping horse; rider group origin = canvas (0,0), hooves on the bottom edge (group pivot y = 230).')
    frames(d, 'relincho', HW, HH, [horse(f, True) for f in range(4)],
           'Rearing horse, same registration as caballo (saddle unchanged); frame 3 = front hooves coming down.')
    frames(d, 'brazo', 140, 150, [brazo(f) for f in range(4)],
           "Rider's upper body and arm with the lantern pumpkin; at (79,-65) in the group, hips at (51,145).")
    frames(d, 'zada', 130, 130, [zada_run(f) for f in range(4)], 'Zada running; feet at the bottom edge.')
    frames(d, 'vod', 110, 110, [vod_run(f) for f in range(4)], 'Vod hopping away; bottom at the bottom edge.')
    b = [tomb(520, 300, 52, 70)]
    b.append(place(horse(1) + place(brazo(1), 79, -65), 20, 130, 1.05))
    b.append(place(zada_run(0), 360, 240, 1.3) + place(vod_run(2), 480, 270, 1.3))
    write(os.path.join(d, 'todo.svg'), card(''.join(b), moon_at=(400, 90), gy=380))


if __name__ == '__main__':
    run(sys.argv[1])
