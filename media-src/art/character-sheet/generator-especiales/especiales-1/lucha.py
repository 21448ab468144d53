# e_lucha: a hopping wrestler-themed low car, Zada at the wheel, Vod's head bobbing in the back seat.
# carro canvas 320 x 140; the inner group scales about y 138 (the front tyre's bottom). On it:
# cabeza_vod at (123, -3); llanta at (246, 76) (centre 277, 107) and at (27, 77) scaled 0.85 (centre 53, 103).
# Both riders are the standard ones shifted by (80, -2): the cockpit rim is y 63.
from common import *

A = 'e_lucha'
CW, CH = 320, 140
CAR, CAR_D, CAR_HI = '#3A6FE0', '#2A52AE', '#7FA6F5'
TRIM = CORN
DX, DY = 80, -2
RIMY = RIM + DY            # 63
FW = (277, 107, 29)        # front wheel centre and radius
RW = (53.35, 103.35, 24.7)


def mask(cx, cy, s=1.0):
    """Wrestler's mask emblem."""
    def k(v):
        return v * s
    o = p(f'M{cx},{cy - k(17)} Q{cx + k(16)},{cy - k(17)} {cx + k(15)},{cy} Q{cx + k(14)},{cy + k(15)} {cx},{cy + k(18)} '
          f'Q{cx - k(14)},{cy + k(15)} {cx - k(15)},{cy} Q{cx - k(16)},{cy - k(17)} {cx},{cy - k(17)} Z', CHILE)
    o += pn(f'M{cx + k(6)},{cy + k(14)} Q{cx + k(13)},{cy + k(8)} {cx + k(14)},{cy - k(2)} Q{cx + k(15)},{cy + k(12)} {cx},{cy + k(17)} Z',
            '#A81C16')
    for sx in (-1, 1):
        o += p(f'M{cx + sx * k(2)},{cy - k(4)} Q{cx + sx * k(12)},{cy - k(10)} {cx + sx * k(12)},{cy} '
               f'Q{cx + sx * k(7)},{cy + k(2)} {cx + sx * k(2)},{cy - k(4)} Z', WHITE, 'stroke-width="2"')
        o += circ(cx + sx * k(8), cy - k(3), k(2), OL, stroke=False)
    o += p(f'M{cx - k(6)},{cy + k(8)} Q{cx},{cy + k(12)} {cx + k(6)},{cy + k(8)} Q{cx},{cy + k(5)} {cx - k(6)},{cy + k(8)} Z',
           WHITE, 'stroke-width="2"')
    o += line(f'M{cx},{cy - k(17)} L{cx},{cy - k(6)}', 2, TRIM)
    return o


def car_art():
    o = []
    # seat backs
    o.append(p(f'M110,{RIMY} L110,44 Q110,38 116,38 L122,38 L124,{RIMY} Z', '#6B2A16'))
    o.append(p(f'M166,{RIMY} L166,44 Q166,38 172,38 L178,38 L180,{RIMY} Z', '#6B2A16'))
    # Zada (Vod's head is its own animation)
    o.append(g(zada(3, 0, nframes=2), f'translate({DX} {DY})'))
    # body: rear deck, open cockpit, windscreen post, long hood and a pointy nose
    body = (f'M10,70 Q8,62 16,60 L100,60 L104,{RIMY} L236,{RIMY} L244,64 L300,66 Q316,68 318,80 '
            f'L318,100 Q318,112 306,114 L22,114 Q8,114 6,102 L6,80 Q6,72 10,70 Z')
    o.append(p(body, CAR))
    o.append(pn('M8,98 L316,98 L316,104 Q316,112 306,112 L22,112 Q10,112 8,102 Z', CAR_D))
    o.append(line(f'M14,64 L98,63', 2.5, CAR_HI))
    o.append(line(f'M248,67 L298,69', 2.5, CAR_HI))
    # gold trim and hood flames
    o.append(line('M10,82 L316,82', 4, TRIM))
    o.append(line('M10,82 L316,82', 1.2, CORN_D))
    for k, (y0, L) in enumerate(((71, 62), (77, 48), (89, 56))):
        x0 = 316
        d = (f'M{x0},{y0 - 4} Q{x0 - L * 0.5},{y0 - 7} {x0 - L},{y0 - 1} Q{x0 - L * 0.6},{y0 + 1} '
             f'{x0 - L * 0.75},{y0 + 4} Q{x0 - L * 0.4},{y0 + 3} {x0},{y0 + 4} Z')
        o.append(p(d, '#FF9A1A' if k != 1 else TRIM, 'stroke-width="2"'))
    # door line and the mask on the door
    o.append(line(f'M182,{RIMY + 2} Q178,88 184,108', 2))
    o.append(line(f'M104,{RIMY + 2} Q100,88 106,108', 2))
    o.append(mask(143, 92, 0.95))
    # wheel wells (the wheels are drawn on top of the body by the code)
    for cx, cy, r in (FW, RW):
        o.append(p(f'M{cx - r - 6},{min(cy + 8, 114)} A{r + 6},{r + 6} 0 0 1 {cx + r + 6},{min(cy + 8, 114)} Z', '#1E1E26'))
    # bumpers, lamp, exhaust
    o.append(p('M294,108 L313,106 Q317,111 314,116 L294,116 Z', STEEL, 'stroke-width="2.5"'))
    o.append(p('M4,104 L20,104 L20,116 L6,116 Q2,110 4,104 Z', STEEL, 'stroke-width="2.5"'))
    o.append(p('M306,70 Q316,71 317,78 L306,78 Z', GOLD, 'stroke-width="2.5"'))
    o.append(p('M6,72 L14,72 L14,80 L6,80 Z', CHILE, 'stroke-width="2"'))
    # windscreen
    o.append(p(f'M236,{RIMY} L242,34 Q243,31 246,32 L250,{RIMY + 2} Z', '#CFEAFF', 'stroke-width="2.5"'))
    o.append(line('M243,40 L245,54', 1.5, WHITE))
    return ''.join(o)


def wheel_art(i):
    cx, cy, r = 31, 31, 29
    o = circ(cx, cy, r, TYRE)
    o += pn(f'M{cx + r * 0.2},{cy + r * 0.95} A{r},{r} 0 0 0 {cx + r * 0.95},{cy + r * 0.2} '
            f'A{r * 0.8},{r * 0.8} 0 0 1 {cx + r * 0.2},{cy + r * 0.95} Z', TYRE_D)
    o += circ(cx, cy, r * 0.62, '#E8EEF3', w=2.5)
    for k in range(5):
        a = math.radians(i * 24 + k * 72)
        o += line(f'M{cx},{cy} L{cx + r * 0.55 * math.cos(a):.1f},{cy + r * 0.55 * math.sin(a):.1f}', 4, STEEL_D)
    o += circ(cx, cy, r * 0.24, TRIM, w=2.5)
    o += line(f'M{cx - r * 0.35},{cy - r * 0.72} Q{cx - r * 0.7},{cy - r * 0.6} {cx - r * 0.78},{cy - r * 0.25}', 2.5, '#6A6A72')
    return o


HW, HH = 66, RIMY + 3       # Vod's head canvas, (0,0) at carro (123, -3); cut at the rim


def head_art(i):
    dy = [-3, 0, 2, 0][i]
    o = vod_body(dy - 2, 5, 0) + face_vod(4, i % 2, dy - 2, 5, 0)
    if i in (0, 1):
        o += p(f'M{58},{18 + i * 4} Q{62},{24 + i * 4} {58},{27 + i * 4} Q{54},{24 + i * 4} {58},{18 + i * 4} Z', '#CFEAFF', 'stroke-width="2"')
    else:
        o += p('M6,20 Q10,26 6,29 Q2,26 6,20 Z', '#CFEAFF', 'stroke-width="2"')
    o = g(o, f'translate({DX - 123} {DY + 3})')
    return o


def build():
    atlas_txt(A)
    out(A, 'carro', CW, CH, car_art(), 'Jumping car, 320 x 140, bottom y 138; Zada drawn in, rim y 63.')
    frames(A, 'cabeza_vod', HW, HH, [head_art(i) for i in range(4)], "Vod's head, at (123, -3) on the car.")
    frames(A, 'llanta', 62, 62, [wheel_art(i) for i in range(3)], 'Wheel, r 29 centred (31, 31).')
    cover()


def full_car(frame=0, tr=''):
    body = (car_art() + g(head_art(frame), 'translate(123 -3)') +
            g(wheel_art(frame), 'translate(246 76)') + g(wheel_art(frame), 'translate(27 77) scale(0.85)'))
    return g(body, tr)


def cover():
    W, H = 624, 426
    o = [bg_rect(W, H, '#F5A623', '#FFE28A', 'skyl')]
    o.append(rays(312, 260, 16, 50, 700, '#FFFFFF', 0.22, 5))
    # wrestling ring: posts and ropes behind, canvas floor
    o.append(p('M-10,318 L634,318 L634,436 L-10,436 Z', '#E8EEF3'))
    o.append(pn('M-10,360 L634,360 L634,436 L-10,436 Z', '#B9C3CC'))
    o.append(line('M-10,318 L634,318', 3))
    o.append(p('M-10,360 L634,360 L634,440 L-10,440 Z', CHILE))
    o.append(pn('M-10,392 L634,392 L634,440 L-10,440 Z', '#A81C16'))
    for x in (40, 584):
        o.append(p(f'M{x - 9},120 L{x + 9},120 L{x + 9},330 L{x - 9},330 Z', STEEL))
        o.append(p(f'M{x - 13},112 L{x + 13},112 L{x + 13},124 L{x - 13},124 Z', CHILE))
    for y, col in ((170, CHILE), (220, WHITE), (270, '#2F8FDB')):
        o.append(line(f'M40,{y} L584,{y}', 9, OL))
        o.append(line(f'M40,{y} L584,{y}', 5, col))
    # spotlight glow on the canvas, the car in mid-hop
    o.append(ell(330, 350, 170, 22, '#000000', stroke=False).replace('/>', ' opacity="0.18"/>'))
    o.append(full_car(0, 'translate(330 220) rotate(-14) scale(1.45) translate(-160 -100)'))
    # impact stars and motion puffs
    for x, y, r, rot in ((92, 320, 16, 10), (560, 300, 13, -8), (210, 60, 12, 0), (500, 70, 14, 20)):
        o.append(star(x, y, r, GOLD, rot))
    for x, y, r in ((96, 350, 18), (130, 336, 13), (70, 338, 11)):
        o.append(circ(x, y, r, SMOKE) + pn(f'M{x - r * 0.7},{y + r * 0.4} Q{x},{y + r * 0.95} {x + r * 0.7},{y + r * 0.4} Z', SMOKE_D))
    o.append(mask(100, 96, 1.5))
    o.append(frame_border(W, H))
    out(A, 'todo', W, H, cover_wrap(W, H, ''.join(o)), 'Title card cover.')


if __name__ == '__main__':
    build()
